#pragma once

// NormalCdf(x), remembered per thread for the arguments met most recently: a batch meets the
// same standardized scores and differences over and over, and the integration costs far
// more than a look-up. The value is NormalCdf's own, to the last bit. An integration that
// ran out of stages is not remembered, so that it is run, and warns, at every call.
double RememberedNormalCdf(double x);
