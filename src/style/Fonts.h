#pragma once

#include <QFont>
#include <QString>

// The faces the windows name, resolved to what the machine has.

// A sans face at a pixel height. Where `family` is missing, Liberation Sans, narrower than
// the usual default sans, keeps captions clear of their neighbours at their fixed places.
QFont SansFont(const QString& family, int pixels);

// "Courier New", or wherever it is missing another fixed-pitch face: reports and notes are
// laid out in columns of blanks.
QFont CourierNewFont();
