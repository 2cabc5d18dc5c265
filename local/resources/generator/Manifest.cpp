/*
 * Turns the lines of a manifest into pictures, sprite sheets and checks in a Plan. add_manifest
 * joins continued lines and hands each record to a Reader, which keeps the current folder from one
 * record to the next. A record with [lists] is first expanded into one line per picture; its
 * drawing words then become part elements, which Art draws as SVG. Nothing is rendered here.
 * Whatever goes wrong leaves as a Mistake that names the record's first line.
 */
#include "generator/Manifest.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "generator/Formula.h"

namespace resources {
namespace {

using Words = std::vector<std::string>;
using Pair = std::pair<std::string, std::string>;

/// Splits at blanks outside double quotes; the quotes stay.
Words words_of(std::string_view line) {
    // The list starts with one empty word to append to. Runs of blanks leave further empty words,
    // which are erased at the end.
    Words words(1);
    bool quoted = false;
    for (const char letter : line) {
        quoted ^= letter == '"';
        if (letter != ' ' || quoted)
            words.back() += letter;
        else
            words.emplace_back();
    }
    if (quoted) throw std::runtime_error("a quote is not closed");
    std::erase(words, "");
    return words;
}

// Cuts at the first separator, so a=b=c gives a and b=c.
std::optional<Pair> halves(const std::string& word, char separator) {
    const size_t at = word.find(separator);
    if (at == word.npos) return std::nullopt;
    return Pair{word.substr(0, at), word.substr(at + 1)};
}

/// The members of "a,b,1..3,08..10".
Words members_of(const std::string& list) {
    Words members;
    for (const auto& item : split(list, ",")) {
        const size_t dots = item.find("..");
        const auto first = to_number(item.substr(0, dots));
        const auto last = dots == item.npos ? std::nullopt : to_number(item.substr(dots + 2));
        // An item that is no range between two numbers is a member as it stands, be it a word or a
        // single number.
        if (!first || !last) {
            members.push_back(item);
            continue;
        }
        if (*last < *first) throw std::runtime_error(item + " runs backwards");
        for (auto number = static_cast<long>(*first); number <= static_cast<long>(*last); ++number) {
            // A leading zero asks for padding to the width of the first number, which is `dots`
            // characters long: 08..10 gives 08, 09, 10, while 0..10 starts with a plain 0.
            members.push_back(fmt::format("{:0{}}", number, item.starts_with('0') ? dots : 1));
        }
    }
    return members;
}

/// How many pictures a path stands for: the length of its first [list].
size_t family_size(const std::string& path) {
    const auto pieces = split(path, "[]");
    return pieces.size() > 1 ? members_of(pieces[1]).size() : 1;
}

/// The text with each [list] replaced by its member at `index`; short lists go round.
std::string family_member(const std::string& text, size_t index) {
    // Splitting at both brackets puts the lists at the odd places and the text around them at the
    // even ones, so closed brackets leave an odd number of pieces. For star[1..3].png and index 2
    // these are star, 1..3 and .png, which give star3.png.
    const auto pieces = split(text, "[]");
    if (pieces.size() % 2 == 0) throw std::runtime_error("a [ is not closed");
    std::string result = pieces[0];
    for (size_t i = 1; i < pieces.size(); i += 2) {
        const auto members = members_of(pieces[i]);
        result += members[index % members.size()] + pieces[i + 1];
    }
    return result;
}

bool is_emoji(const std::string& word) {
    const gunichar first = g_utf8_get_char(word.c_str());
    return first >= 0x1F000 || (first >= 0x2300 && first < 0x2C00) || word.ends_with("\uFE0F");
}

bool is_size(const std::optional<Pair>& size) {
    return size && to_number(size->first) && to_number(size->second);
}

/// A word says by its looks which parameter it sets.
void set_parameter(const std::string& word, Values& values) {
    const auto set = [&](const std::string& name, const std::string& value) {
        // emplace does not overwrite, so a repeated parameter is reported instead of silently
        // winning or losing. This covers "is" as well, which parts_of has already set.
        if (!values.emplace(name, replace_all(value, "\"", "")).second) {
            throw std::runtime_error(fmt::format("'{}' sets {} a second time", word, name));
        }
    };
    const auto set_both = [&](const char* first, const char* second, const Pair& pair) {
        set(first, pair.first);
        set(second, pair.second);
    };
    // The order of these tests matters. Quoted text comes first, so that an = or x inside it means
    // nothing; name=value comes next, so that its value may look like a size or a colour.
    if (word.starts_with('"')) return set("text", word);
    if (const auto named = halves(word, '=')) return set(named->first, named->second);
    if (const auto place = halves(word.substr(1), ','); place && word[0] == '@') return set_both("x", "y", *place);
    // Both halves must be numbers, so a word such as box is not taken for a size.
    if (const auto size = halves(word, 'x'); is_size(size)) return set_both("w", "h", *size);
    // The first colour sets color and the second color2; a third tries color2 again and is
    // refused.
    if (is_colour(word)) return set(values.contains("color") ? "color2" : "color", word);
    set(is_emoji(word) ? "icon" : "text", word);
}

/// "drawing words + drawing words" as <part> elements.
std::string parts_of(std::span<const std::string> words) {
    std::string parts;
    for (auto word = words.begin();; ++word) {
        if (word == words.end()) throw std::runtime_error("a drawing's name is missing");
        Values values{{"is", *word}};
        // Stops at a + or at the end. After a + the outer loop steps over it to the next drawing's
        // name, so a + with nothing behind it is a mistake.
        for (++word; word != words.end() && *word != "+"; ++word) set_parameter(*word, values);
        parts += "<part";
        for (const auto& [name, value] : values) parts += fmt::format(" {}=\"{}\"", name, escape_xml(value));
        parts += "/>";
        if (word == words.end()) return parts;
    }
}

// Carries out one record at a time. The plan and the art are held by reference and must outlive
// it; origin_ is set anew for each record, while folder_ lasts until the next "in".
class Reader {
public:
    Reader(Plan& plan, const Art& art) : plan_(plan), art_(art) {}

    void read(const std::string& line, const std::string& origin) {
        origin_ = origin;
        const auto words = words_of(line);
        if (words[0] == "in" && words.size() == 2) {
            // A new folder replaces the old one and is not added to it; a dot goes back to the
            // root.
            folder_ = words[1] == "." ? "" : words[1] + "/";
        } else if (words.size() < 3) {
            throw std::runtime_error("expected a path, a size and a drawing");
        } else if (words[0] == "check") {
            add_check(words);
        } else if (words[0].ends_with(".plist")) {
            // Passes on the line from its second word, so that the frames read like an ordinary
            // family. The search starts behind the path, which may contain the same text.
            add_sheet(folder_ + words[0], words[1], line.substr(line.find(words[1], words[0].size())));
        } else {
            for (const auto& picture : family(line)) {
                plan_.add_picture(folder_ + picture.name, picture.width, picture.height, picture.elements, origin_);
            }
        }
    }

private:
    struct Picture {
        std::string name;
        int width;
        int height;
        std::string elements;
    };

    /// The pictures of "name size drawing...".
    std::vector<Picture> family(const std::string& line) const {
        std::vector<Picture> pictures;
        // The name alone decides how many pictures there are; lists elsewhere in the line follow
        // its index.
        const size_t count = family_size(words_of(line)[0]);
        for (size_t index = 0; index < count; ++index) {
            const auto words = words_of(family_member(line, index));
            const auto size = words.size() > 1 ? halves(words[1], 'x') : std::nullopt;
            if (!is_size(size)) throw std::runtime_error("expected a size such as 120x48 after the name");
            // t runs from 0 up to but not including 1. Four pictures get 0, 0.25, 0.5 and 0.75, so
            // an animation can go round without showing its first frame twice.
            const Values values{{"w", size->first},
                                {"h", size->second},
                                {"i", std::to_string(index)},
                                {"t", fmt::format("{:.4f}", static_cast<double>(index) / static_cast<double>(count))}};
            pictures.push_back({words[0], std::stoi(size->first), std::stoi(size->second),
                                art_.draw(parts_of(std::span(words).subspan(2)), values)});
        }
        return pictures;
    }

    // Lays the frames out row by row in a grid that is about square, with cells of the first
    // frame's size. Five frames of 32x32 need 3 columns and 2 rows, a texture of 96x64, and the
    // last one sits at 32,32.
    void add_sheet(const std::string& path, const std::string& frames, const std::string& line) {
        const auto pictures = family(line);
        const auto columns = static_cast<int>(std::ceil(std::sqrt(family_size(frames))));
        const int width = pictures[0].width, height = pictures[0].height;
        std::string elements, entries;
        int count = 0;
        for (const auto& picture : pictures) {
            const int x = count % columns * width, y = count / columns * height;
            // The nested svg moves the frame's own coordinates to its cell.
            elements += fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}">{}</svg>)", x, y, width, height,
                                    picture.elements);
            const auto size = fmt::format("{{{},{}}}", width, height);
            // Doubled braces come out as single ones, so a frame reads {{32,32},{32,32}}:
            // position, then size.
            entries += fmt::format(
                "<key>{0}</key><dict><key>frame</key><string>{{{{{1},{2}}},{3}}}</string>"
                "<key>offset</key><string>{{0,0}}</string><key>sourceSize</key><string>{3}</string></dict>\n",
                escape_xml(picture.name), x, y, size);
            ++count;
        }
        // The texture lies beside the .plist under the same name, and the .plist refers to it
        // without its folder.
        const auto texture = path.substr(0, path.rfind('.')) + ".png";
        plan_.add_picture(texture, columns * width, (count + columns - 1) / columns * height, elements, origin_);
        plan_.add_file(path,
                       fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                                   "<key>frames</key><dict>\n{}</dict>\n<key>metadata</key><dict><key>format</key>"
                                   "<integer>2</integer><key>textureFileName</key><string>{}</string></dict>\n"
                                   "</dict></plist>\n",
                                   entries, split(texture, "/").back()),
                       origin_);
    }

    void add_check(const Words& words) {
        if (words.size() < 4) throw std::runtime_error("expected check TABLE KEYS TARGET");
        Reference reference{.origin = origin_, .tables = words[1], .target = words[3]};
        for (const auto& option : std::span(words).subspan(4)) {
            // An option without = becomes a pair of empty strings and is refused below, as is one
            // with nothing before the =.
            const auto [name, value] = halves(option, '=').value_or(Pair{});
            if (name.empty()) throw std::runtime_error("expected except=VALUES or KEY=VALUE, not " + option);
            if (name == "except")
                reference.except = members_of(value);
            else
                std::tie(reference.where_key, reference.where_value) = std::tie(name, value);
        }
        // One reference is planned per key; they share the tables, the target and the options.
        for (const auto& key : split(words[2], ",")) {
            reference.key = key;
            plan_.add_reference(reference);
        }
    }

    Plan& plan_;
    const Art& art_;
    std::string folder_;
    std::string origin_;
};

}  // namespace

// The Reader lives for the whole manifest, so an "in" holds for the lines after it but does not
// reach the next manifest.
void add_manifest(Plan& plan, const Art& art, const std::string& source, const std::string& file) {
    Reader reader(plan, art);
    const auto lines = split(source, "\n");
    for (size_t next = 0; next < lines.size();) {
        auto line = lines[next++];
        if (line.find_first_not_of(' ') == line.npos || line.starts_with('#')) continue;
        // `next` has already moved on, so it is the number of this line counted from 1. It must be
        // taken before the continuation lines are joined.
        const auto origin = fmt::format("{}:{}", file, next);
        while (next < lines.size() && lines[next].starts_with(' ')) line += lines[next++];
        try {
            reader.read(line, origin);
        } catch (const Mistake& mistake) {
            // The plan's own mistakes already begin with this origin and pass unchanged, so that
            // the place is not named twice.
            if (std::string_view(mistake.what()).starts_with(origin)) throw;
            throw Mistake(origin, mistake.what());
        } catch (const std::exception& error) {
            throw Mistake(origin, error.what());
        }
    }
}

}  // namespace resources
