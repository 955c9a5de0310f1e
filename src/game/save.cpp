/*
 * Gives a new game its values and turns the save into JSON and back, with all three jobs running
 * over the field list in forEachField. A field added to that list is therefore initialized,
 * written and read without further steps, provided that written and read accept its type. Reading
 * starts from a new game and replaces only the members that fit, so older or partly faulty files
 * still give a usable record.
 */
#include "game/save.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// The one list of the save's fields: `field(key, member, value in a new game)`, in the order of the file.
template <class Record, class Visitor>
void forEachField(Record& save, Visitor field) {
    // In the order of Gift, because the loop below uses the position as the index into code.
    constexpr std::array gifts{"money", "crystal", "dravo", "morvane", "quelthar", "tessorin"};
    constexpr ByMode<const char*> modeSuffix{{"", "2", "3"}};
    // In the order of Hunt, from training to headquarters.
    constexpr ByHunt<int> firstTitanPower{{200, 200, 400, 400, 400}};

    for (std::size_t gift = 0; gift < gifts.size(); ++gift)
        field(fmt::format("code_{}", gifts.at(gift)), save.code.values.at(gift), true);
    field("money", save.money, 0);
    field("energy", save.energy, 40);
    field("crystal", save.crystal, 0);
    field("collection", save.collection, 0);
    field("lang", save.lang, std::string(noLanguage));
    field("player", save.player, Who::tovan);
    // Keys are put together from a fixed part and keyOf(who). Changing either makes existing files
    // lose that value, since a missing member silently gets the default.
    for (const Who who : characters)
        field(fmt::format("quest_{}", keyOf(who)), save.quest[who], 0);
    for (const Mode mode : modes)
        field(fmt::format("kill_vuveda{}", modeSuffix[mode]), save.kill_vuveda[mode], 0);
    for (const Mode mode : modes)
        field(fmt::format("mode_vuveda{}", modeSuffix[mode]), save.mode_vuveda[mode], false);
    for (const Who who : unlockables)
        field(fmt::format("open_{}", keyOf(who)), save.open[who], who == Who::tovan);
    for (const Hunt hunt : hunts)
        field(fmt::format("randTitan{}", static_cast<int>(hunt)), save.randTitan[hunt], 0);
    for (const Hunt hunt : hunts)
        field(fmt::format("randTitanPower{}", static_cast<int>(hunt)), save.randTitanPower[hunt],
              firstTitanPower[hunt]);
    for (const Who who : characters) {
        for (std::size_t slot = 0; slot < save.equip[who].size(); ++slot)
            field(fmt::format("equip{}_{}", slot, keyOf(who)), save.equip[who].at(slot), 50);
    }
}

Json written(const auto& value) {
    return value;
}

template <class Enum>
Json written(const Keyed<Enum>& value) {
    // A known value is written as its key; otherwise the text that was read goes back unchanged.
    if (const Enum* known = std::get_if<Enum>(&value))
        return keyOf(*known);
    return std::get<std::string>(value);
}

// Each of these leaves the field alone and answers false if the member does not fit it.

bool read(const nlohmann::json& member, bool& field) {
    if (member.is_boolean())
        field = member.get<bool>();
    return member.is_boolean();
}

bool read(const nlohmann::json& member, int& field) {
    // A double holds every 32-bit number exactly, and no larger one rounds back into the range.
    const bool fits = member.is_number_integer() && member.get<double>() >= std::numeric_limits<int>::min() &&
                      member.get<double>() <= std::numeric_limits<int>::max();
    // The field is assigned only after the range test, so 3000000000 leaves the old number in
    // place and is reported as not fitting.
    if (fits)
        field = member.get<int>();
    return fits;
}

template <class Enum>
bool readKey(const nlohmann::json& member, Keyed<Enum>& field, const auto& known) {
    if (!member.is_string())
        return false;
    const auto& key = member.get_ref<const std::string&>();
    const auto found = std::ranges::find_if(known, [&](Enum value) { return keyOf(value) == key; });
    // An unknown key is kept as text and still counts as read, so it does not mark the save as
    // damaged. Only a member that is no string does that.
    field = found == known.end() ? Keyed<Enum>(key) : Keyed<Enum>(*found);
    return true;
}

bool read(const nlohmann::json& member, Keyed<Language>& field) {
    return readKey(member, field, languages);
}

bool read(const nlohmann::json& member, Keyed<Who>& field) {
    return readKey(member, field, characters);
}

} // namespace

std::string_view keyOf(Language language) {
    constexpr Text keys{"rus", "eng", "portu", "spa"};
    return keys[language];
}

Save::Save() {
    // Assigning through the list keeps the defaults in one place. lang starts as the text "none",
    // which is no Language.
    forEachField(*this, [](const std::string&, auto& field, const auto& initial) { field = initial; });
}

std::string toJson(const Save& save) {
    Json object;
    forEachField(save, [&](const std::string& key, const auto& field, const auto&) { object[key] = written(field); });
    return object.dump();
}

std::optional<ParsedSave> fromJson(std::string_view text) {
    // Not the ordered kind: that copies its members as it grows, and a deeply nested one would overflow the stack.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so broken text yields a discarded value, which is no
    // object either and ends here too.
    if (!object.is_object())
        return std::nullopt;
    ParsedSave parsed;
    forEachField(parsed.save, [&](const std::string& key, auto& field, const auto&) {
        // A missing member stops at the second test and counts as no damage. "money": "12" is
        // found but refused: money stays 0 and damaged becomes true, while the other fields are
        // still read.
        if (const auto member = object.find(key); member != object.end() && !read(*member, field))
            parsed.damaged = true;
    });
    return parsed;
}

} // namespace game
