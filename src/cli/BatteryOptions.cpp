/*
 * Registers the options of a battery file and, after the parse, copies their values into the
 * request. The constructor binds each option to a member and ties --base-rates and the extra
 * scores to --battery, so the object must stay alive through the parse. Then fill() does nothing
 * without --battery, and otherwise gathers the operands in typed order.
 */
#include "BatteryOptions.h"

BatteryOptions::BatteryOptions(CLI::App& app, CLI::Option* batch, CLI::Option* chart,
                               CLI::Option* pdf, CLI::Option* output, CLI::Option* notes)
{
    CLI::Option_group* group =
        app.add_option_group("Batteries", "Another battery than the built-in WAIS-III");
    m_battery = group
                    ->add_option("--battery", m_path,
                                 "Analyse the Indices of this battery file: one score\n"
                                 "operand per Index, in the file's order; with --batch,\n"
                                 "columns named by its abbreviations")
                    ->type_name("FILE");
    group
        ->add_flag("--base-rates", m_baseRates,
                   "Print the battery's base-rate tables as CSV\n"
                   "(kind,criterion,count,percent) instead of a report")
        ->needs(m_battery)
        ->excludes(batch)
        ->excludes(chart)
        ->excludes(pdf)
        ->excludes(output)
        ->excludes(notes);
    group->add_option("MORE", m_moreScores, "With --battery: the scores after the fourth")
        ->type_name("SCORE")
        ->needs(m_battery);
}

void BatteryOptions::fill(ReportRequest& request, const std::array<CLI::Option*, 4>& scores) const
{
    if (!given())
        return;
    request.batteryPath = m_path;
    request.baseRates = m_baseRates;
    // A battery of two Indices leaves the last two operands uncounted, and they are skipped here;
    // with six scores, four come from this loop and two from m_moreScores.
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i]->count() > 0)
            request.batteryScoreTexts.push_back(request.scoreTexts[i]);
    request.batteryScoreTexts.insert(request.batteryScoreTexts.end(), m_moreScores.begin(),
                                     m_moreScores.end());
}
