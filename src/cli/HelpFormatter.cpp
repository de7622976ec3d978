#include "HelpFormatter.h"

namespace {

// Wide enough for the longest option with its value, "--basis pairwise|mean", and two
// blanks; the descriptions are broken to fit 80 columns from here.
constexpr std::size_t DescriptionColumn = 25;

} // namespace

std::string UsageLines(const std::string& name)
{
    return "Usage: " + name + " [OPTIONS] VC PO WM PS\n" + "       " + name +
           " [OPTIONS] --batch FILE\n";
}

HelpFormatter::HelpFormatter()
{
    column_width(DescriptionColumn);
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode) const
{
    std::string help = make_description(app) + "\n" + make_usage(app, name);
    // The groups in the order their first options were added, positionals among them.
    for (const std::string& group : app->get_groups()) {
        const std::vector<const CLI::Option*> options =
            app->get_options([&group](const CLI::Option* option) {
                return !group.empty() && option->get_group() == group;
            });
        if (!options.empty())
            help += make_group(group, false, options);
    }
    return help + make_footer(app);
}

std::string HelpFormatter::make_usage(const CLI::App*, std::string name) const
{
    return UsageLines(name);
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool) const
{
    std::ostringstream out;
    CLI::detail::format_help(out, make_option_name(option, option->get_positional()) +
                                      make_option_opts(option),
                             make_option_desc(option), get_column_width());
    return out.str();
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const
{
    return option->get_type_size() != 0 && !option->get_type_name().empty()
               ? " " + option->get_type_name()
               : std::string();
}
