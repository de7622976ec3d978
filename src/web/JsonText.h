#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts and numbers handed to the page's JavaScript as one JSON object.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, const char* text)
    {
        return add(key, std::string_view(text));
    }
    JsonObject& add(std::string_view key, int number);
    JsonObject& add(std::string_view key, bool flag);
    JsonObject& add(std::string_view key, const std::vector<std::string>& texts);
    JsonObject& add(std::string_view key, const std::vector<std::vector<std::string>>& rows);
    JsonObject& add(std::string_view key, const JsonObject& object);

    std::string text() const { return m_members + '}'; }

private:
    JsonObject& addJson(std::string_view key, const std::string& json);

    std::string m_members = "{";
};

// `text` as a JSON string; every text the core makes is UTF-8, which JSON takes as it is.
std::string JsonString(std::string_view text);
