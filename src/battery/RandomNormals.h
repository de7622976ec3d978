#pragma once

#include <array>
#include <cstdint>

// Standard normal deviates from a fixed algorithm, so that a seed gives the same sequence
// with every compiler and standard library (std::normal_distribution's algorithm is the
// library's own): xoshiro256** seeded through splitmix64, and the ziggurat method with 128
// layers (Marsaglia and Tsang's, drawing the layer and the abscissa from disjoint bits of
// one word). Almost every deviate costs one word and one multiplication.
class RandomNormals {
public:
    explicit RandomNormals(std::uint64_t seed);

    double next();

private:
    static constexpr int Layers = 128;

    std::uint64_t nextBits();
    double nextOpenUniform(); // in (0, 1), never 0 so that its logarithm is finite
    double tail(bool negative);

    std::uint64_t m_state[4];
    std::array<double, Layers + 1> m_x{}; // each layer's right edge; m_x[0] the base's width
    std::array<double, Layers> m_ratio{}; // m_x[i + 1] / m_x[i]: inside every layer above
};
