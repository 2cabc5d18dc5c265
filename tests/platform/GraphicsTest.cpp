/*
 * Draws tiny pictures through a headless SdlGraphics and compares the captured pixels with strings
 * of letters. Pictures go in as PNG bytes and captured canvases come back through the same
 * temporary file, so its content lasts just until the next helper saves. Textures are loaded from
 * bytes, not from the path, so overwriting the file does not touch them. Canvas y runs up from the
 * bottom while the letter rows run down from the top. The last two tests need no renderer and
 * check Bitmap and Typesetter directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Clip.h"
#include "platform/SdlGraphics.h"
#include "platform/TempFolder.h"
#include "platform/Typesetter.h"

namespace platform {
namespace {

using namespace engine;

class GraphicsTest : public testing::Test {
protected:
    std::string file_bytes() const { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

    /// One letter a pixel: r, g, b, w for grey or white, and a dot for clear. Rows run from the top.
    std::shared_ptr<Texture> picture(const std::vector<std::string>& rows) {
        // Pixel lists its channels as b, g, r, a, so {0, 0, 255, 255} is opaque red. Input may use
        // just these letters: `at` throws on another, and b and w appear solely in what drawn()
        // returns.
        const std::map<char, Pixel> colours = {{'r', {0, 0, 255, 255}}, {'g', {0, 255, 0, 255}}, {'.', {}}};
        Bitmap bitmap(rows[0].size(), rows.size());
        for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
            bitmap.pixels[i] = colours.at(rows[i / bitmap.width][i % bitmap.width]);
        }
        bitmap.save_png(file);
        return graphics->load(file_bytes());
    }

    std::string drawn(Size size, const std::function<void()>& content) {
        EXPECT_TRUE(graphics->save_png(*graphics->capture(size, content), file));
        const Bitmap bitmap = Bitmap::decode(file_bytes());
        std::string text;
        for (int i = 0; const Pixel& p : bitmap.pixels) {
            if (i > 0 && i % bitmap.width == 0) text += ' ';
            // Alpha is tested first, so a pixel below half opacity prints a dot whatever its
            // colour. Equal channels come next, because white would also pass the red test; opaque
            // black prints w too.
            text += p.a < 128 ? '.' : p.r == p.g && p.g == p.b ? 'w' : p.r > 128 ? 'r' : p.g > 128 ? 'g' : 'b';
            ++i;
        }
        return text;
    }

    std::shared_ptr<Texture> row_of(const std::vector<Pixel>& row) {
        Bitmap bitmap(std::ssize(row), 1);
        bitmap.pixels = row;
        bitmap.save_png(file);
        return graphics->load(file_bytes());
    }

    Bitmap drawn_pixels(Size size, const std::function<void()>& content) {
        EXPECT_TRUE(graphics->save_png(*graphics->capture(size, content), file));
        return Bitmap::decode(file_bytes());
    }

    void draw(const Texture& texture, const Transform& to_stage = {}, Blend blend = Blend::Normal) {
        graphics->draw(texture, {{}, texture.size()}, to_stage, kWhite, blend);
    }
    // Reaches far past the small canvases used here. Color lists red first, unlike Pixel, which
    // makes {0, 0, 255} blue.
    void flood() { graphics->fill({0, 0, 99, 99}, {}, {0, 0, 255}); }

    // Must stay ahead of `file`, whose initialiser reads folder.path; members are built in
    // declaration order.
    TempFolder folder;
    std::string file = folder.path / "picture.png";
    std::shared_ptr<SdlGraphics> graphics = SdlGraphics::headless();
};

TEST_F(GraphicsTest, ATrimmedPictureKeepsItsSizeAndPlaceUnderEveryTransform) {
    const auto texture = picture({"....", "....", "..rg", "...."});
    EXPECT_EQ(texture->size(), Size(4, 4));
    // The shift by {-2, 1} lifts the pair one row, since y runs up. The mirror {-1, 0, 0, 1, 4, 0}
    // sends x to 4 - x: red's cell 2..3 lands on 1..2 and green's 3..4 on 0..1, giving "gr..".
    const std::pair<Transform, const char*> cases[] = {
        {{}, ".... .... ..rg ...."},
        {Transform::shift({-2, 1}), ".... rg.. .... ...."},
        {{-1, 0, 0, 1, 4, 0}, ".... .... gr.. ...."},
        {{1, 0, 0, -1, 0, 4}, ".... ..rg .... ...."},
        {Transform::shift({0, 4}) * Transform::clockwise(90), ".... .... .r.. .g.."},
        {Transform::shift({9, 0}), ".... .... .... ...."},
    };
    for (const auto& [transform, expected] : cases)
        EXPECT_EQ(drawn({4, 4}, [&] { draw(*texture, transform); }), expected);
    EXPECT_EQ(drawn({2, 2}, [&] { graphics->draw(*texture, {3, 1, 1, 2}, {}, kWhite, Blend::Normal); }), ".. g.");
    // The right-hand factor applies first. The turn sends (x, y) to (y, -x), which puts a part 2
    // wide at y -2..0, and the shift by 2 lifts it back onto the canvas.
    const Transform quarter_turn = Transform::shift({0, 2}) * Transform::clockwise(90);
    EXPECT_EQ(drawn({2, 2},
                    [&] {
                        // The part's y counts rows from the top, unlike the canvas: row 2 holds
                        // the red and green pixels, while row 2 from the bottom is empty.
                        graphics->draw(*texture, {2, 2, 2, 1}, quarter_turn, kWhite, Blend::Normal);
                    }),
              "r. g.");
    EXPECT_EQ(drawn({4, 2}, [&] { draw(*graphics->grey_copy(texture)); }), "..ww ....");
}

TEST_F(GraphicsTest, AScaledPictureIsClippedAndTinted) {
    const auto green = picture({"gg", "gg"});
    const auto scaled = [&](Color tint) {
        return drawn({4, 4}, [&] {
            graphics->clipped({0, 0, 3, 4}, [&] {
                // Doubled and moved by (1, 1), the 2 by 2 picture covers 1..5 both ways. The clip
                // ends at x 3, which leaves columns 1 and 2, and the bottom row stays clear.
                graphics->draw(*green, {0, 0, 2, 2}, {2, 0, 0, 2, 1, 1}, tint, Blend::Normal);
            });
        });
    };
    EXPECT_EQ(scaled(kWhite), ".gg. .gg. .gg. ....");
    // The tint multiplies the channels, so green without its green is opaque black, which prints
    // w. In the next case alpha 100 falls below the 128 that drawn() asks for.
    EXPECT_EQ(scaled({255, 0, 255, 255}), ".ww. .ww. .ww. ....");
    EXPECT_EQ(scaled({255, 255, 255, 100}), ".... .... .... ....");
}

TEST_F(GraphicsTest, ClipsNestAndMasksAndErasersFollowAlpha) {
    const auto stencil = picture({"r.r.", ".r.r"});
    const auto masked = [&] {
        graphics->masked(
            {0, 0, 4, 2}, [&] { draw(*stencil); }, [&] { flood(); });
    };
    const auto inner = [&] { graphics->clipped({0, 0, 3, 1}, [&] { flood(); }); };
    EXPECT_EQ(drawn({4, 2}, [&] { graphics->clipped({1, 0, 3, 2}, inner); }), ".... .bb.");
    EXPECT_EQ(drawn({4, 2}, masked), "b.b. .b.b");
    EXPECT_EQ(drawn({4, 2}, [&] { graphics->clipped({1, 0, 2, 2}, masked); }), "..b. .b..");
    const auto erased = [&] {
        flood();
        draw(*stencil, {}, Blend::Erase);
    };
    EXPECT_EQ(drawn({4, 2}, erased), ".b.b b.b.");

    // A stencil of one solid box, or of nothing, shows what a clip would; a translucent box still shows by alpha.
    const auto box = picture({"rr", "rr"});
    const auto masked_by = [&](const std::function<void()>& shape) {
        return drawn({4, 2}, [&] { graphics->masked({0, 0, 4, 2}, shape, [&] { flood(); }); });
    };
    EXPECT_EQ(masked_by([&] { draw(*box, Transform::shift({1, 0})); }), ".bb. .bb.");
    // A clip in force while the stencil is drawn cuts the stencil: the box at x 1..3 keeps x 1..2
    // of the bottom row.
    EXPECT_EQ(masked_by([&] {
                  graphics->clipped({0, 0, 2, 1}, [&] { draw(*box, Transform::shift({1, 0})); });
              }),
              ".... .b..");
    EXPECT_EQ(masked_by([&] { graphics->fill({2, 0, 2, 2}, {}, {0, 0, 0, 255}); }), "..bb ..bb");
    EXPECT_EQ(masked_by([] {}), ".... ....");
    EXPECT_EQ(masked_by([&] { graphics->fill({0, 0, 4, 2}, {}, {0, 0, 0, 100}); }), ".... ....");
    // One clip around both boxes would also fill the gap at column 2.
    EXPECT_EQ(masked_by([&] {
                  draw(*box);
                  draw(*box, Transform::shift({3, 0}));
              }),
              "bb.b bb.b");
}

TEST_F(GraphicsTest, APictureOfOneTranslucentColourBlendsLikeAnyOther) {
    // The same translucent red, once as the whole picture and once beside a green that makes it a picture of two.
    constexpr Pixel kRed{0, 0, 255, 128};
    const auto one = row_of({kRed, kRed});
    const auto two = row_of({kRed, {0, 255, 0, 128}});
    const auto over_blue = [&](const Texture& texture, Color tint, Blend blend) {
        return drawn_pixels({2, 1},
                            [&] {
                                flood();
                                // Pixel 0 is the same red in both textures, so the two-colour
                                // picture serves as the reference for the other.
                                graphics->draw(texture, {0, 0, 2, 1}, {}, tint, blend);
                            })
            .pixels[0];
    };
    for (const Blend blend : {Blend::Normal, Blend::Add}) {
        for (const Color tint : {kWhite, Color{255, 128, 0, 255}, Color{255, 255, 255, 90}}) {
            const Pixel want = over_blue(*two, tint, blend), got = over_blue(*one, tint, blend);
            for (const auto& [a, b] : {std::pair{want.r, got.r}, {want.g, got.g}, {want.b, got.b}, {want.a, got.a}})
                EXPECT_NEAR(a, b, 2);
            // Red at alpha 128 leaves about 127 of the 255 blue under Normal, and Add takes none
            // away, so a value near zero would mean the red was drawn opaque.
            EXPECT_GT(got.b, 60) << "the blue below shows through";
        }
    }
}

TEST_F(GraphicsTest, AroundAHoleOnlyTheBandsOutsideItAreDrawn) {
    const std::tuple<Vec2, Rect, const char*> cases[] = {
        {{}, {1, 0, 2, 2}, "b..b b..b"},
        {{}, {0, 1, 4, 1}, ".... bbbb"},
        {{}, {1, 0, 1, 1}, "bbbb b.bb"},
        {{}, {9, 9, 1, 1}, "bbbb bbbb"},
        {{}, {-1, -1, 6, 4}, ".... ...."},
        // The hole is in the node's own points, and moves with it.
        {{1, 0}, {0, 0, 1, 2}, "..bb ..bb"},
    };
    for (const auto& [at, hole, expected] : cases) {
        const auto around = ClipAround::create(hole);
        around->set_position(at);
        around->add(ColorLayer::create({0, 0, 255}, {4, 2}));
        EXPECT_EQ(drawn({4, 2}, [&] { around->render(*graphics, {}); }), expected);
    }
}

TEST_F(GraphicsTest, BrokenPicturesAreRefusedThoughDecodingIsLazy) {
    ASSERT_TRUE(picture({"rg"}));
    const std::string whole = file_bytes();
    // Cut off before its end chunk, and a first chunk that claims more bytes than the file holds.
    std::string overlong = whole;
    // Byte 8 follows the PNG signature and is the high byte of the first chunk's big-endian
    // length, so 13 becomes 0x7F00000D, over two billion.
    overlong[8] = '\x7f';
    // The end chunk is 12 bytes long. The cut at 48 still holds the signature and header chunk, 33
    // bytes together, so a check of the header alone would let it pass.
    for (const std::string& bytes : {std::string(), std::string("no picture"), whole.substr(0, 48),
                                     whole.substr(0, whole.size() - 12), overlong}) {
        EXPECT_FALSE(graphics->load(bytes));
    }
}

TEST(BitmapTest, TheGreyCopyWeighsTheChannelsInTenthsAndHundredthsAndKeepsAlpha) {
    struct Case {
        Pixel colour;
        std::uint8_t grey;
    };
    // Pixels are stored b, g, r, a.
    const Case cases[] = {
        {{0, 255, 0, 255}, 150},    // 150.45
        {{255, 0, 0, 200}, 28},     // 28.05
        {{0, 0, 255, 9}, 76},       // 76.5
        {{200, 100, 50, 255}, 96},  // 15 + 59 + 22
        {{255, 255, 255, 0}, 255},
    };
    Bitmap bitmap(std::ssize(cases), 1);
    for (int i = 0; const Case& c : cases) bitmap.pixels[i++] = c.colour;
    // The sum is cut to a whole number once, at the end: white must stay 255, while cutting the
    // three products apart would give 76 + 150 + 28 = 254.
    bitmap.turn_grey();
    for (int i = 0; const Case& c : cases) {
        // The index moves on here, so the failure messages below count the cases from 1.
        const Pixel& p = bitmap.pixels[i++];
        EXPECT_EQ(p.r, c.grey) << i;
        EXPECT_EQ(p.g, c.grey) << i;
        EXPECT_EQ(p.b, c.grey) << i;
        EXPECT_EQ(p.a, c.colour.a) << i;
    }
}

TEST(TypesetterTest, TextFillsItsMeasuredBoxAtAnyDensity) {
    Typesetter typesetter;
    const Font font{"fonts/absent.ttf", 20};
    EXPECT_FLOAT_EQ(typesetter.width("國國國", font), 60);
    const TextBlock block{font, {100, Typesetter::line_height(font)}, {{"國國國", {20, 0}}}};
    for (const float density : {1.f, 2.5f}) {
        const Bitmap ink = typesetter.rasterise(block, density).trimmed();
        // The raster is in pixels and the block in points, hence the division: at density 2.5 the
        // ink should begin near pixel 50 and be about 150 wide. The tolerances leave room for the
        // blank margins inside the glyphs.
        EXPECT_NEAR(ink.left / density, 20, 2);
        EXPECT_NEAR(ink.width / density, 60, 4);
        EXPECT_NEAR((ink.top + ink.height / 2.f) / density, block.size.height / 2, 1.5);
    }
}

}  // namespace
}  // namespace platform
