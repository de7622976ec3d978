#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The tool's help: its usage lines, then every option, positionals included, under the
// heading of the mode it serves, each description in one column. An option's relations to
// others are told in its description, not wedged between its name and its description.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter();

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_option(const CLI::Option* option, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
};

// "Usage: NAME [OPTIONS] VC PO WM PS" and the batch's usage line beneath it.
std::string UsageLines(const std::string& name);
