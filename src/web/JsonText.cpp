/*
 * Builds JSON by appending to one string: each add turns its value into JSON, and addJson writes
 * it after its key and returns the object for chaining. The closing brace comes from text(), so
 * members can still be added after a read.
 */
#include "JsonText.h"

#include <cstdio>

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // control characters below.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

JsonObject& JsonObject::add(std::string_view key, std::string_view text)
{
    return addJson(key, JsonString(text));
}

JsonObject& JsonObject::add(std::string_view key, int number)
{
    return addJson(key, std::to_string(number));
}

JsonObject& JsonObject::add(std::string_view key, bool flag)
{
    return addJson(key, flag ? "true" : "false");
}

namespace {

std::string JsonArray(const std::vector<std::string>& texts)
{
    std::string json = "[";
    for (const std::string& text : texts)
        json += (json.size() > 1 ? "," : "") + JsonString(text);
    return json + ']';
}

} // namespace

JsonObject& JsonObject::add(std::string_view key, const std::vector<std::string>& texts)
{
    return addJson(key, JsonArray(texts));
}

JsonObject& JsonObject::add(std::string_view key, const std::vector<std::vector<std::string>>& rows)
{
    std::string json = "[";
    for (const std::vector<std::string>& row : rows)
        json += (json.size() > 1 ? "," : "") + JsonArray(row);
    return addJson(key, json + ']');
}

// Copies the object's text as it stands now; members added to it later don't appear here.
JsonObject& JsonObject::add(std::string_view key, const JsonObject& object)
{
    return addJson(key, object.text());
}

JsonObject& JsonObject::addJson(std::string_view key, const std::string& json)
{
    // The string starts as "{", so a length over 1 means a member is already there and needs a
    // comma after it. A repeated key is written twice.
    if (m_members.size() > 1)
        m_members += ',';
    m_members += JsonString(key) + ':' + json;
    return *this;
}
