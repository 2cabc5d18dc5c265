/*
 * Plans the pictures of the girl and her wardrobe and writes the catalogue that names them.
 * add_clothes() runs the whole: a Wardrobe draws the girl's base layers, then labels and reference
 * checks are planned, and then each row of the clothes table becomes layer pictures, an icon and a
 * JSON record. Picture names are built from the part's folder and the item's id in several places,
 * so drawing, record and checks have to change together. The garments are returned by id so that
 * others can wear them.
 */
#include "figure/Clothes.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>

#include "figure/Rows.h"

namespace resources {
namespace {

// An id divided by this gives its part: 90006 belongs to part 9, Makeup.
constexpr int kIdsPerPart = 10000;
enum Part { Hair = 1, Coat, Top, Trousers, Socks, Shoes, Accessory, Bag, Makeup };
// The order follows Part, since a folder is looked up at part - 1.
constexpr const char* kPartFolders[] = {"1toufa", "2waitao", "3shangyi", "4kuzi",      "5wazi",
                                        "6xiezi", "7shipin", "8bao",     "9zhuangrong"};
enum Column { Id, Name, Shape, Main, Trim, Pattern, Tags, Phase, Price, ColumnCount };

constexpr size_t kMostLayers = 4;
constexpr size_t kMostTags = 3;
// The place in this list, counted from 1, is the phase.
constexpr const char* kPhaseColours[] = {"sage", "sky", "lilac", "pink", "gold"};
/// The make-ups whose blink has a third frame.
constexpr int kLongBlinks[] = {90006, 90007, 90009};

/// She stands left of the canvas's centre.
constexpr Placement kOnCanvas{315, 218};

/// An icon is the whole card; the game lays the name and the price over its lower quarter.
constexpr int kIconSide = 184;
// The element is left open, and add_icon() completes it in three ways: as clip, ground and border.
constexpr auto kIconCard = R"(<rect x="6" y="4" width="172" height="172" rx="18" )";
// The side of an item's view is scaled to this many pixels of the icon.
constexpr double kIconView = 140;
// The middle of the view comes to this height in the icon, a little above the icon's own middle at
// 92.
constexpr double kIconMiddle = 78;

class Wardrobe {
public:
    // The plan and the atelier are held by reference and must outlive the wardrobe. The girl's own
    // layers are made once here and used again for her base pictures and the icons.
    Wardrobe(Plan& plan, const Atelier& atelier, const std::string& folder)
        : plan_(plan),
          atelier_(atelier),
          origin_(folder),
          body_(atelier.make({folder, "body"})),
          face_(atelier.make({folder, "face"})),
          hair_(atelier.make({folder, "lob", "brown"})),
          slip_(atelier.make({folder, "camisole", "white", "pink"}) +
                atelier.make({folder, "slip-shorts", "white", "pink"})),
          bare_makeup_{folder, "eyes-round", "brown", "pink"} {}

    void add_girl() {
        add_canvas("man/gj_man.png", body_, origin_);
        add_canvas("man/gj_lian.png", face_, origin_);
        // The hair shape must have at least two layers, since at() throws if the second is
        // missing.
        add_layer(Hair, "10000", {hair_.at(0)}, origin_);
        add_layer(Hair, "10009", {hair_.at(1)}, origin_);
        // The camisole has to be a single layer, because the shorts are expected right behind it
        // at index 1.
        add_layer(Top, "30000", {slip_.at(0)}, origin_);
        add_layer(Trousers, "40000", {slip_.at(1)}, origin_);
        add_layer(Trousers, "400000", atelier_.make({origin_, "under-dress"}), origin_);
        for (const Part part : {Coat, Socks, Shoes, Accessory, Bag}) {
            // These parts have nothing to show when bare, so they get a picture without layers
            // under the part's first id, such as 20000 for Coat.
            add_layer(part, std::to_string(part * kIdsPerPart), {}, origin_);
        }
        add_layer(Makeup, "90000", atelier_.make_face(bare_makeup_), origin_);
        add_blink(Makeup * kIdsPerPart, bare_makeup_);
    }

    /// Adds the item's pictures and gives its record.
    Json::Value add_item(const Row& row, const Garment& garment) {
        const int id = static_cast<int>(row.number(Id));
        // Clamping keeps the cast within the enum, and the comparison below then rejects what was
        // clamped: 100001 gives 10, which is clamped to 9 and refused. The plus signs turn the
        // enumerators into int, as clamp needs one type for all its arguments.
        const auto part = static_cast<Part>(std::clamp(id / kIdsPerPart, +Hair, +Makeup));
        if (id / kIdsPerPart != part) throw Mistake(row.origin, "the id belongs to no part");
        const auto layers = part == Makeup ? atelier_.make_face(garment) : atelier_.make(garment);
        if (part == Makeup) add_blink(id, garment);
        add_icon(part, id, garment, layers);

        auto record = describe(row);
        record["part"] = std::to_string(part);
        record["sub_part"] = atelier_.shape(garment).text("data-slot", "0");
        for (size_t index = 0; index < kMostLayers; ++index) {
            const bool drawn = index < layers.size();
            // The first layer is named by the id alone and later ones by the id with their number
            // behind it: 20003, then 200032.
            const auto image = index == 0 ? std::to_string(id) : fmt::format("{}{}", id, index + 1);
            record[fmt::format("layer{}", index + 1)] = drawn ? image : "";
            // Unused places are written as empty strings, so a record has the same keys whatever
            // its number of layers.
            record[fmt::format("z_order{}", index + 1)] = drawn ? std::to_string(layers[index].depth) : "";
            if (drawn) add_layer(part, image, {layers[index]}, row.origin);
        }
        return record;
    }

private:
    static Json::Value describe(const Row& row) {
        static const Values kPriceTypes = {{"coin", "1"}, {"diam", "2"}, {"piece", "3"}, {"none", "10"}};
        const auto price = split(row.columns[Price], ":");
        const bool sold = price.front() != "none";
        // The count is tested first, so price[1] is read only when it exists. "coin:120" gives
        // type 1 and cost 120, while "none:" with a text gives type 10, cost 0 and the text as
        // label.
        if (price.size() != 2 || !kPriceTypes.contains(price[0]) || (sold && !to_number(price[1]))) {
            throw Mistake(row.origin, row.columns[Price] + " is no price");
        }
        Json::Value record;
        record["id"] = row.columns[Id];
        record["name"] = row.columns[Name];
        record["phase"] = row.columns[Phase];
        record["sale"] = "1";
        record["type"] = kPriceTypes.at(price[0]);
        record["cost"] = sold ? price[1] : "0";
        record["label"] = sold ? "" : price[1];
        auto tags = split(row.columns[Tags], ",");
        if (tags.size() > kMostTags) throw Mistake(row.origin, "too many tags");
        // Missing tags are filled up with "0", the value that add_labels() passes along with its
        // references.
        tags.resize(kMostTags, "0");
        for (size_t index = 0; index < kMostTags; ++index) record[fmt::format("tag{}", index + 1)] = tags[index];
        return record;
    }

    // One size and one placement serve all these pictures, so layers of different items fit when
    // laid over one another.
    void add_canvas(const std::string& path, const Layers& layers, const std::string& origin) {
        plan_.add_picture("pic/clothesScene/" + path, kCanvasWidth, kCanvasHeight, atelier_.draw(layers, kOnCanvas),
                          origin);
    }

    void add_layer(Part part, const std::string& image, const Layers& layers, const std::string& origin) {
        add_canvas(fmt::format("clothes/{}/{}.png", kPartFolders[part - 1], image), layers, origin);
    }

    void add_blink(int id, const Garment& makeup) {
        // The order gives the numbers in the file names, _1 and _2. The third frame must stay in
        // step with add_checks(), which reads the same list of ids.
        std::vector<std::string> frames = {"eyes-half", "eyes-shut"};
        if (std::ranges::count(kLongBlinks, id)) frames.push_back("eyes-smiling");
        int number = 0;
        for (const auto& eyes : frames) {
            // Only the eyes are replaced, so a blink keeps the make-up's cheeks and marks.
            add_layer(Makeup, fmt::format("{}_{}", id, ++number), atelier_.make_face(makeup, eyes), makeup.origin);
        }
    }

    /// What an icon shows its item on: the girl herself about the head, elsewhere her pale outline.
    Layers model_for(Part part) const {
        const auto girl = body_ + face_ + slip_;
        // Her bare features are left out, as the make-up's own layer brings eyes, brows and mouth.
        if (part == Makeup) return girl + hair_;
        const auto with_face = girl + atelier_.make_face(bare_makeup_);
        if (part == Hair) return with_face;
        if (part == Accessory) return with_face + hair_;
        // The outline keeps the body's depth, so draw() still puts an item's layers behind or
        // before it as they would lie on the girl.
        return {{body_.front().depth, R"(<g opacity=".45">)" + body_.front().elements + "</g>"}};
    }

    void add_icon(Part part, int id, const Garment& garment, const Layers& layers) {
        // The middle and the side of the square of the figure that the icon shows.
        const Row view{garment.origin, split(atelier_.shape(garment).text("data-icon", "0 100 116"), " ")};
        const double scale = kIconView / view.number(2);
        const Placement placement{kIconSide / 2.0 - view.number(0) * scale, kIconMiddle - view.number(1) * scale,
                                  scale};
        // The ground comes before the figure and the border after it, so the border covers the
        // edge where the drawing is clipped.
        plan_.add_picture(fmt::format("pic/clothesScene/icon/{}/icon{}.png", kPartFolders[part - 1], id), kIconSide,
                          kIconSide,
                          fmt::format(R"svg(<clipPath id="card">{0}/></clipPath>{0}fill="#ede3f5"/>)svg"
                                      R"svg(<g clip-path="url(#card)">{1}</g>)svg"
                                      R"({0}fill="none" stroke="#efb9cf" stroke-width="3"/>)",
                                      kIconCard, atelier_.draw(model_for(part) + layers, placement)),
                          garment.origin);
    }

    Plan& plan_;
    const Atelier& atelier_;
    std::string origin_;
    Layers body_;
    Layers face_;
    Layers hair_;
    Layers slip_;
    Garment bare_makeup_;
};

// The outline is 2 wide and centred on the rectangle's edge, so an inset of 1 keeps it within the
// picture. At 26 by 26 the rectangle measures 24 by 24 with a radius of 12, which makes a circle.
void add_pill(Plan& plan, const std::string& path, int width, int height, const std::string& text,
              const std::string& colour, const std::string& origin) {
    plan.add_picture(
        path, width, height,
        fmt::format(R"(<rect x="1" y="1" width="{}" height="{}" rx="{}" fill="{}" stroke="#fff" )"
                    R"(stroke-width="2"/><caption x="{}" y="{}" size="{}" fill="#fff" )"
                    R"(stroke="#71596688" outline="1">{}</caption>)",
                    width - 2, height - 2, height / 2 - 1, colour, width / 2.0, height / 2.0, height * 0.63, text),
        origin);
}

void add_labels(Plan& plan, const Atelier& atelier, const std::string& folder) {
    constexpr auto kLabel = "pic/clothesScene/label/{}.png";
    int phase = 0;
    for (const char* colour : kPhaseColours) {
        const auto number = std::to_string(++phase);
        add_pill(plan, fmt::format(kLabel, number), 26, 26, number, atelier.colour(colour, folder), folder);
    }
    // Tags share the label folder with the phases, so their ids must keep clear of 1 to 5.
    for (const auto& [origin, tag] : read_rows(folder + "/tags.txt", 3)) {
        const auto& colour = atelier.colour(tag[2], origin);
        add_pill(plan, fmt::format(kLabel, tag[0]), 50, 26, tag[1], colour, origin);
        add_pill(plan, fmt::format("pic/taskScene/biaoqian/task_biaoqian{}.png", tag[0]), 60, 32, tag[1], colour,
                 origin);
    }
    for (const char* key : {"phase", "tag1", "tag2", "tag3"}) {
        plan.add_reference({folder + "/clothes.txt", "conf/clothes", key, kLabel, {"0"}});
    }
}

/// Every layer that a record names, its icon, and a make-up's blink frames, so that an item can never be listed
/// without them.
void add_checks(Plan& plan, const std::string& folder) {
    for (int part = Hair; part <= Makeup; ++part) {
        const std::string pictures = fmt::format("pic/clothesScene/clothes/{}/", kPartFolders[part - 1]);
        const auto check = [&](const char* key, const std::string& target) {
            plan.add_reference({.origin = folder + "/clothes.txt",
                                .tables = "conf/clothes",
                                .key = key,
                                .target = target,
                                .where_key = "part",
                                .where_value = std::to_string(part)});
        };
        for (const char* key : {"layer1", "layer2", "layer3", "layer4"}) check(key, pictures + "{}.png");
        // The doubled braces come out of fmt as {}, which stays in the target as the place for the
        // record's value.
        check("id", fmt::format("pic/clothesScene/icon/{}/icon{{}}.png", kPartFolders[part - 1]));
        if (part == Makeup) {
            for (const char* frame : {"_1", "_2"}) check("layer1", pictures + "{}" + frame + ".png");
            // These few blink through a third frame.
            for (const int id : kLongBlinks) {
                // layer1 equals the item's id, so it can single out these make-ups.
                plan.add_reference({.origin = folder + "/clothes.txt",
                                    .tables = "conf/clothes",
                                    .key = "layer1",
                                    .target = pictures + "{}_3.png",
                                    .where_key = "layer1",
                                    .where_value = std::to_string(id)});
            }
        }
    }
}

}  // namespace

GarmentsById add_clothes(Plan& plan, const Atelier& atelier, const std::string& folder) {
    Wardrobe wardrobe(plan, atelier, folder);
    wardrobe.add_girl();
    add_labels(plan, atelier, folder);
    add_checks(plan, folder);

    const auto table = folder + "/clothes.txt";
    GarmentsById garments;
    Json::Value catalogue;
    for (const auto& row : read_rows(table, ColumnCount)) {
        const auto& item = row.columns;
        // Stored before add_item() runs, which draws from this entry. A later row with the same id
        // would replace it.
        garments[item[Id]] = {row.origin, item[Shape], item[Main], item[Trim], item[Pattern]};
        catalogue.append(wardrobe.add_item(row, garments[item[Id]]));
    }
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    plan.add_file("conf/clothes", Json::writeString(writer, catalogue), table);
    return garments;
}

}  // namespace resources
