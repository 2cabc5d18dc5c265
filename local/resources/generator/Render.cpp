/*
 * Draws a picture's SVG into a .png or .jpg file. render_picture first replaces captions by
 * outlines and icons by embedded bitmaps, both laid out with Pango on a Canvas of their own, and
 * then lets librsvg draw the plain SVG that remains. Objects of the C libraries are held in Owned,
 * which releases them on each way out, exceptions included. Failures that are detected are thrown
 * as runtime errors.
 */
#include "generator/Render.h"

#include <fmt/core.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "generator/Text.h"

namespace resources {
namespace {

// The releasing function is part of the type, so an Owned needs no function pointer at run time.
// unique_ptr does not call it for null.
template <auto Free>
struct Freer {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// Lettering is laid out at this size and scaled afterwards.
constexpr double kLayoutSize = 100;

struct Canvas {
    /// Without bounds, for outlines: glyphs that lie far outside a bounded canvas are dropped.
    Canvas()
        : surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)), pen(cairo_create(surface.get())) {}
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), pen(cairo_create(surface.get())) {}
    // The surface must be declared before the pen: members are initialised in this order, and the
    // pen is created from the surface.
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> pen;
};

// Takes over the error and frees it; null means that nothing went wrong. The message is copied
// into the exception before the error is released.
void raise_if(GError* error) {
    if (const Owned<GError, g_error_free> owned{error}) throw std::runtime_error(error->message);
}

Owned<PangoLayout> lay_out(const Canvas& canvas, const std::string& text, const std::string& font) {
    Owned<PangoLayout> layout(pango_cairo_create_layout(canvas.pen.get()));
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(fmt::format("{} {}px", font, kLayoutSize).c_str()));
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

std::string path_data(const Canvas& canvas) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas.pen.get()));
    std::string data;
    // A header's length counts the header itself and the points after it, so it leads to the next
    // header. A curve has length 4: the header and three points.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // Relies on cairo numbering move, line, curve and close from 0 to 3.
        data += "MLCZ"[path->data[i].header.type];
        for (int j = 1; j < path->data[i].header.length; ++j) {
            data += fmt::format("{:.1f} {:.1f} ", path->data[i + j].point.x, path->data[i + j].point.y);
        }
    }
    return data;
}

std::string caption_as_path(const Tag& tag) {
    if (tag.content.empty()) return "";
    const Canvas canvas;
    const auto font = tag.text("font") == "serif" ? "Noto Serif CJK TC Bold" : "Noto Sans CJK TC Bold";
    // A backslash followed by n in the caption stands for a line break.
    const auto layout = lay_out(canvas, replace_all(unescape_xml(tag.content), "\\n", "\n"), font);
    const auto align = tag.text("align");
    const int side = align == "left" ? -1 : align == "right" ? 1 : 0;
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments[side + 1]);
    pango_layout_set_line_spacing(layout.get(), 0.88f);
    pango_cairo_layout_path(canvas.pen.get(), layout.get());

    PangoRectangle ink, box;
    pango_layout_get_pixel_extents(layout.get(), &ink, &box);
    // Glyphs of a strip keep a common baseline; anything else is centred on its ink.
    const bool on_baseline = align == "baseline";
    const double middle = on_baseline ? box.height * 0.545 : ink.y + ink.height / 2.0;
    const double outline = tag.number("outline");
    // The outline takes its width on both sides, so it is subtracted twice.
    const double room = tag.number("w", 1e6) - 2 * outline;
    // The tightest limit wins, and a missing one defaults to a number too large to matter. With
    // size 40, w 120, outline 2 and ink 400 wide, the limits are 0.4 and 116/400, so the scale is
    // 0.29. Taking at least 1 for the ink avoids a division by zero when the text leaves none.
    const double scale = std::max(0.01, std::min({tag.number("size", 1e6) / kLayoutSize, room / std::max(ink.width, 1),
                                                  (tag.number("h", 1e6) - 2 * outline) / std::max(ink.height, 1)}));
    // x is the middle of the box. For left alignment the ink starts at x - room/2, for right it
    // ends at x + room/2, so both need a w.
    const double x = tag.number("x") + side * (room - ink.width * scale) / 2 - (ink.x + ink.width / 2.0) * scale;
    // The transform scales the stroke too, so its width is divided by the scale. The fill is
    // painted over the inner half, which leaves `outline` units visible around the letters.
    return fmt::format(R"svg(<path transform="translate({} {}) scale({})" d="{}" fill="{}" stroke="{}" )svg"
                       R"(stroke-width="{}" stroke-linejoin="round" paint-order="stroke"/>)",
                       x, tag.number("y") - middle * scale, scale, path_data(canvas), tag.text("fill", "#715966"),
                       tag.text("stroke", "none"), 2 * outline / scale);
}

std::string png_in_base64(const Canvas& canvas) {
    std::string png;
    // The lambda must not capture anything, as cairo takes a plain function pointer; the string
    // reaches it through `target`.
    const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(target)->append(bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(canvas.surface.get(), append, &png);
    // The string is copied out before the temporary Owned frees the encoded text.
    return Owned<gchar, g_free>(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size())).get();
}

/// librsvg draws text as outlines, which a colour font lacks, so an emoji goes in as a bitmap.
std::string icon_as_image(const Tag& tag) {
    if (tag.content.empty()) return "";
    constexpr int kSide = 124;
    // The bitmap has the same side for each icon; the image element scales it to the size asked
    // for.
    const Canvas canvas(kSide, kSide);
    cairo_t* pen = canvas.pen.get();
    const auto layout = lay_out(canvas, tag.content, "Noto Color Emoji");
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // This colour shows where a glyph brings none of its own.
    cairo_set_source_rgb(pen, 0.44, 0.35, 0.4);
    cairo_move_to(pen, (kSide - width) / 2.0, (kSide - height) / 2.0);
    pango_cairo_show_layout(pen, layout.get());
    // A pink wash brings the font's strong colours close to the palette.
    cairo_set_operator(pen, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(pen, 1, 0.9, 0.93, 0.2);
    // ATOP paints only where the emoji has already left pixels, so the background stays
    // transparent.
    cairo_paint(pen);
    const double size = tag.number("size");
    // x and y are the icon's centre: with x at 60 and size at 40 it reaches from 40 to 80.
    return fmt::format(R"(<image x="{0}" y="{1}" width="{2}" height="{2}" href="data:image/png;base64,{3}"/>)",
                       tag.number("x") - size / 2, tag.number("y") - size / 2, size, png_in_base64(canvas));
}

}  // namespace

// The ending of `file` picks the format: .jpg goes through a pixbuf, anything else is written as
// PNG.
void render_picture(const std::string& svg, const std::string& file) {
    const auto plain = replace_tags(replace_tags(svg, "caption", caption_as_path), "icon", icon_as_image);
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(plain.data()), plain.size(), &error));
    raise_if(error);
    if (file.ends_with(".jpg")) {
        const Owned<GdkPixbuf> pixels(rsvg_handle_get_pixbuf(handle.get()));
        if (!pixels) throw std::runtime_error("cannot be drawn");
        // The options are pairs of strings, and the list must end with a null pointer.
        gdk_pixbuf_save(pixels.get(), file.c_str(), "jpeg", &error, "quality", "92", nullptr);
        return raise_if(error);
    }
    // Starts at 0,0 and takes the size from the SVG. It serves both as the size of the canvas and
    // as the area to draw into, so the picture fills the file exactly.
    RsvgRectangle whole{};
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &whole.width, &whole.height);
    const Canvas canvas(static_cast<int>(whole.width), static_cast<int>(whole.height));
    rsvg_handle_render_document(handle.get(), canvas.pen.get(), &whole, &error);
    raise_if(error);
    // Success is status 0, so the branch is taken only on failure.
    if (const auto status = cairo_surface_write_to_png(canvas.surface.get(), file.c_str())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

}  // namespace resources
