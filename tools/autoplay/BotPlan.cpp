/*
 * Turns a bot plan into one line of text and back. Writing walks the actions in order and gives
 * each one character and a position. Reading splits the text at commas and hands each piece to the
 * single-action parser; the first piece that cannot be read rejects the whole text, so a caller
 * never gets half a plan. Both directions take the tower letters from the same list, where a
 * letter's place is the kind's number.
 */
#include "BotPlan.h"

#include <charconv>

namespace autoplay {
namespace {

constexpr char kKindLetters[] = "asbm";

bool number(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    // The whole text must be one number: "3x" stops short of the end, "-1" parses but is negative,
    // and an empty or overflowing text reports an error.
    return error == std::errc() && at == end && out >= 0;
}

std::optional<PlanAction> parseAction(std::string_view text) {
    const size_t at = text.find('@'), dot = text.find('.');
    if (at != 1 || dot == std::string_view::npos || dot < at) return std::nullopt;
    PlanAction action;
    if (!number(text.substr(2, dot - 2), action.column) || !number(text.substr(dot + 1), action.row))
        return std::nullopt;
    const char head = text[0];
    if (head >= '2' && head <= '4') {
        action.type = PlanAction::Upgrade;
        action.level = head - '0';
    } else if (head == 'x') {
        action.type = PlanAction::Sell;
    } else if (head == 'c') {
        action.type = PlanAction::Construct;
    } else if (const std::string_view letters(kKindLetters); letters.find(head) != std::string_view::npos) {
        action.type = PlanAction::Build;
        action.kind = static_cast<int>(letters.find(head));
    } else {
        return std::nullopt;
    }
    return action;
}

} // namespace

std::string planText(const BotPlan& plan) {
    std::string text = plan.items ? "i:" : "-:";
    for (size_t i = 0; i < plan.actions.size(); ++i) {
        const PlanAction& a = plan.actions[i];
        if (i > 0) text += ',';
        switch (a.type) {
        case PlanAction::Build:
            text += kKindLetters[a.kind & 3];
            break;
        case PlanAction::Upgrade:
            text += static_cast<char>('0' + a.level);
            break;
        case PlanAction::Sell:
            text += 'x';
            break;
        case PlanAction::Construct:
            text += 'c';
            break;
        }
        text += '@' + std::to_string(a.column) + '.' + std::to_string(a.row);
    }
    return text;
}

std::optional<BotPlan> parsePlan(std::string_view text) {
    if (text.size() < 2 || text[1] != ':' || (text[0] != 'i' && text[0] != '-')) return std::nullopt;
    BotPlan plan;
    plan.items = text[0] == 'i';
    text.remove_prefix(2);
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::optional<PlanAction> action = parseAction(text.substr(0, comma));
        if (!action) return std::nullopt;
        plan.actions.push_back(*action);
        if (comma == std::string_view::npos) return plan;
        text.remove_prefix(comma + 1);
        if (text.empty()) return std::nullopt; // a comma with nothing after it
    }
    // Reached only when nothing follows the colon: a valid plan without actions.
    return plan;
}

} // namespace autoplay
