/*
 * Prepares a battery's scale, reliabilities and profile distance once, then judges each case with
 * them: reliability takes the scores as entered, while the profile distance takes them as
 * z-scores, in the matrix's Index order.
 */
#include "ExtendedAnalysis.h"

ExtendedAnalyser::ExtendedAnalyser(const Battery& battery)
    : m_mean(battery.mean), m_sd(battery.sd), m_reliabilities(battery.reliabilities()),
      m_distance(battery.correlationMatrix(), battery.indexCount())
{
}

ExtendedResult ExtendedAnalyser::analyse(const std::vector<double>& scores) const
{
    ExtendedResult result;
    if (!m_reliabilities.empty())
        result.reliability = AnalyseReliability(m_mean, m_sd, scores, m_reliabilities);
    std::vector<double> z;
    for (double score : scores)
        z.push_back((score - m_mean) / m_sd);
    result.profile = m_distance.assess(z);
    return result;
}
