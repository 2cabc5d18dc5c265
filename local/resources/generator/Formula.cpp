/*
 * Turns the text between braces into numbers, colours or references to gradients. fill_in finds
 * the braces and passes on what they hold to evaluate, which tries gradients first, then a plain
 * value, then a colour, and leaves the rest to Arithmetic. Names are looked up in the caller's
 * values before the palette is considered. Gradient definitions gather in a map of the caller's
 * and must reach the same picture as the text that refers to them. Mistakes are thrown as
 * exceptions.
 */
#include "generator/Formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace resources {
namespace {

// Each value must be # and six hexadecimal digits: is_colour accepts a name found here without
// looking at its value, and colour() cuts off the first character and parses the rest.
const Values kPalette = {{"pink", "#f7a1be"},   {"rose", "#ec7299"},  {"red", "#ef7078"},    {"peach", "#fbbd9f"},
                         {"orange", "#f8a765"}, {"gold", "#f3c259"},  {"lemon", "#fae69b"},  {"cream", "#fff6e9"},
                         {"mint", "#8fd9bf"},   {"green", "#9bcf87"}, {"teal", "#6cc3c8"},   {"sky", "#9bd1f2"},
                         {"blue", "#7fa6e8"},   {"lilac", "#c5aeee"}, {"purple", "#9e82d6"}, {"navy", "#4c4a86"},
                         {"brown", "#b98d72"},  {"wood", "#e5c39e"},  {"grey", "#bfb9c4"},   {"ink", "#715966"},
                         {"white", "#ffffff"},  {"black", "#2a2230"}, {"skin", "#ffe3d3"}};

struct Shade {
    std::string_view name;
    int towards;
    double amount;
};
constexpr Shade kShades[] = {
    {"pale", 0xffffff, 0.78}, {"light", 0xffffff, 0.42}, {"dark", 0x6b3558, 0.24}, {"deep", 0x4f2a48, 0.55}};

// Blends red, green and blue separately and drops the fractions. For pink.dark, red goes from 247
// towards 107 by 0.24, which gives 213.4 and so 213; the whole colour f7a1be becomes d587a5.
int mix(int from, const Shade& shade) {
    int mixed = 0;
    for (const int shift : {16, 8, 0}) {
        mixed |= static_cast<int>(std::lerp(from >> shift & 255, shade.towards >> shift & 255, shade.amount)) << shift;
    }
    return mixed;
}

/// "name.shade.shade" as six hexadecimal digits.
std::string colour(std::string_view formula, const Values& values) {
    const auto words = split(formula, ".");
    // A value hides a palette name that is spelt the same, and may itself hold a palette name,
    // which is resolved below.
    std::string base = values.contains(words[0]) ? values.at(words[0]) : words[0];
    if (!is_colour(base)) throw std::runtime_error(fmt::format("'{}' is no colour", base));
    if (kPalette.contains(base)) base = kPalette.at(base);
    int rgb = std::stoi(base.substr(1), nullptr, 16);
    for (size_t i = 1; i < words.size(); ++i) {
        const auto* shade = std::ranges::find(kShades, words[i], &Shade::name);
        if (shade == std::end(kShades)) throw std::runtime_error(fmt::format("'{}' is no shade", words[i]));
        rgb = mix(rgb, *shade);
    }
    // The # is left out because evaluate also puts the digits into the ids of gradients. The
    // padding keeps leading zeros.
    return fmt::format("{:06x}", rgb);
}

// A recursive descent parser that computes as it reads: sum, product and factor go from the
// loosest binding to the tightest and remove from the front of rest_ what they have used. The
// formula and the values are not copied, so both must outlive the object.
class Arithmetic {
public:
    Arithmetic(std::string_view formula, const Values& values) : formula_(formula), rest_(formula), values_(values) {}

    double result() {
        const double value = sum();
        // Text left over, such as the bracket in 2), is a mistake, and so is a result that a
        // division by zero has made infinite or NaN.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot work out {{{}}}", formula_)); }

    bool take(char sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        // The sign belongs to the factor after it, so 2*-3 works as well as -2*3.
        if (take('-')) return -factor();
        const auto word = rest_.substr(0, rest_.find_first_of("+-*/%(),"));
        rest_.remove_prefix(word.size());
        // has() needs the name itself and not its number, so its argument must not go through
        // sum().
        if (word == "has" && take('(')) return is_given();
        if (take('(')) {
            const double first = sum();
            // A missing second argument counts as 0, so max(a) lifts negative numbers to 0.
            const double second = take(',') ? sum() : 0;
            if (!take(')')) fail();
            return call(word, first, second);
        }
        const auto named = values_.find(word);
        const auto number = to_number(named == values_.end() ? word : named->second);
        if (!number) fail();
        return *number;
    }

    // An empty value counts as not given; a name that is not among the values at all is a mistake.
    bool is_given() {
        const auto named = values_.find(rest_.substr(0, rest_.find(')')));
        if (named == values_.end()) fail();
        rest_.remove_prefix(named->first.size());
        if (!take(')')) fail();
        return !named->second.empty();
    }

    // Angles are in degrees. rand depends on nothing but its arguments and lies from 0 up to but
    // not including 1, so a drawing comes out the same each time. Plain brackets arrive with an
    // empty name.
    double call(std::string_view name, double a, double b) const {
        if (name.empty()) return a;
        if (name == "min") return std::min(a, b);
        if (name == "max") return std::max(a, b);
        if (name == "floor") return std::floor(a);
        if (name == "sin") return std::sin(a * std::numbers::pi / 180);
        if (name == "cos") return std::cos(a * std::numbers::pi / 180);
        if (name == "rand") return std::fmod(std::abs(std::sin(a * 12.9898 + b * 78.233 + 1)) * 43758.5453, 1);
        fail();
    }

    std::string_view formula_;
    std::string_view rest_;
    const Values& values_;
};

std::string evaluate(const std::string& formula, const Values& values, Values& gradients) {
    // The id is made of the final colours, so equal gradients share one definition however they
    // were written: gold.glow gives url(#glowf3c259).
    const auto gradient = [&](const std::string& id, const std::string& definition) {
        gradients[id] = definition;
        return fmt::format("url(#{})", id);
    };
    if (formula.ends_with(".glow")) {
        const auto rgb = colour(formula.substr(0, formula.rfind('.')), values);
        return gradient("glow" + rgb,
                        fmt::format(R"(<radialGradient id="glow{0}"><stop stop-color="#{0}" offset=".2"/>)"
                                    R"(<stop stop-color="#{0}" stop-opacity="0" offset="1"/></radialGradient>)",
                                    rgb));
    }
    if (const auto ends = split(formula, ">"); ends.size() == 2) {
        const auto top = colour(ends[0], values), bottom = colour(ends[1], values);
        return gradient("fade" + top + bottom,
                        fmt::format(R"(<linearGradient id="fade{0}{1}" x2="0" y2="1"><stop stop-color="#{0}"/>)"
                                    R"(<stop stop-color="#{1}" offset="1"/></linearGradient>)",
                                    top, bottom));
    }
    const auto head = formula.substr(0, formula.find('.'));
    const auto named = values.find(head);
    const bool is_value = named != values.end();
    // A caption may well read "gold".
    if (is_value && formula == head && (head == "text" || !is_colour(named->second))) return named->second;
    // Palette names must not pass through as they stand, since SVG has a pink and a gold of its
    // own in other colours.
    if (is_value || is_colour(head)) return "#" + colour(formula, values);
    // At most three decimals stay: 10/3 becomes 3.333 and 10/4 becomes 2.5.
    return fmt::format("{:g}", std::round(Arithmetic(formula, values).result() * 1000) / 1000);
}

}  // namespace

bool is_colour(std::string_view word) {
    return kPalette.contains(word) ||
           (word.size() == 7 && word[0] == '#' && word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos);
}

std::string fill_in(std::string_view text, const Values& values, Values& gradients) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("a { is not closed");
        result += text.substr(0, open);
        // The outcome is appended and not searched again, so braces inside a value stay as they
        // are. With w at 120, {w / 2} gives 60.
        result +=
            evaluate(replace_all(std::string(text.substr(open + 1, close - open - 1)), " ", ""), values, gradients);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace resources
