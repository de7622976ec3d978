#include "RandomNormals.h"

#include <cmath>

namespace {

// Where the tail starts, and the area of each layer, for 128 layers of the normal density
// exp(-x^2 / 2) (unnormalised).
constexpr double TailStart = 3.442619855899;
constexpr double LayerArea = 9.91256303526217e-3;

std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Density(double x)
{
    return std::exp(-0.5 * x * x);
}

} // namespace

RandomNormals::RandomNormals(std::uint64_t seed)
{
    for (std::uint64_t& word : m_state)
        word = SplitMix(seed);

    double f = Density(TailStart);
    m_x[0] = LayerArea / f;
    m_x[1] = TailStart;
    m_x[Layers] = 0.0;
    for (int i = 2; i < Layers; ++i) {
        m_x[i] = std::sqrt(-2.0 * std::log(LayerArea / m_x[i - 1] + f));
        f = Density(m_x[i]);
    }
    for (int i = 0; i < Layers; ++i)
        m_ratio[i] = m_x[i + 1] / m_x[i];
}

std::uint64_t RandomNormals::nextBits()
{
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

double RandomNormals::nextOpenUniform()
{
    return (static_cast<double>(nextBits() >> 11) + 0.5) * 0x1.0p-53;
}

// Marsaglia's method for the tail beyond TailStart.
double RandomNormals::tail(bool negative)
{
    double x = 0.0;
    double y = 0.0;
    do {
        x = std::log(nextOpenUniform()) / TailStart;
        y = std::log(nextOpenUniform());
    } while (-2.0 * y < x * x);
    return negative ? x - TailStart : TailStart - x;
}

double RandomNormals::next()
{
    for (;;) {
        const std::uint64_t bits = nextBits();
        // The top 53 bits give u in [-1, 1), the lowest 7 the layer.
        const double u = static_cast<double>(bits >> 11) * 0x1.0p-52 - 1.0;
        const int layer = static_cast<int>(bits & (Layers - 1));
        if (std::fabs(u) < m_ratio[layer])
            return u * m_x[layer];
        if (layer == 0)
            return tail(u < 0.0);
        // In the wedge under the layer: accept x with the density's own probability, each
        // density taken relative to that at x.
        const double x = u * m_x[layer];
        const double f0 = std::exp(-0.5 * (m_x[layer] * m_x[layer] - x * x));
        const double f1 = std::exp(-0.5 * (m_x[layer + 1] * m_x[layer + 1] - x * x));
        if (f1 + nextOpenUniform() * (f0 - f1) < 1.0)
            return x;
    }
}
