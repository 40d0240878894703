#include "platform/PangoText.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/FileSizes.h"
#include "platform/Log.h"
#include "platform/PixelImage.h"
#include "platform/RegularFile.h"
#include "platform/Workspace.h"

namespace platform {

using engine::Size;
using engine::TextSpec;

namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

/// Every system font's name means the first of these; the second has the Chinese characters.
constexpr const char* FAMILIES = "Liberation Mono,WenQuanYi Micro Hei";
/// Pango searches all fonts anew for each size it meets, which takes milliseconds. So it meets only this one,
/// and what it lays out is scaled.
constexpr int LAYOUT_FONT_SIZE = 64 * PANGO_SCALE;
/// Counters and typewriters make new texts without end.
constexpr std::size_t MOST_SIZES_KEPT = 4096;

PangoContext* makeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

/// Like the font map behind it, it lasts as long as the process.
PangoContext* sharedContext() {
    static PangoContext* const context = makeContext();
    return context;
}

/// Fontconfig, Cairo and HarfBuzz each open a font file by its name, whenever they like. So they are given
/// the name of a file that was opened and checked once and stays open, which leads to that file whatever has
/// been put in its path's place since, such as a pipe that would never answer.
std::optional<std::string> openFontFile(const std::string& path) {
    static std::vector<Descriptor> openFonts;
    Descriptor file = openForReading(path, Links::follow);
    if (!regularFileSize(file, MOST_BYTES_OF_A_FONT)) {
        return std::nullopt;
    }
    const std::string name = "/proc/self/fd/" + std::to_string(file.get());
    openFonts.push_back(std::move(file));
    return name;
}

/// Makes a font file known under a family name of our own, which no installed font can answer to.
void addFontFile(const std::string& path, const std::string& family) {
    const auto opened = openFontFile(path);
    if (!opened || !FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(opened->c_str()))) {
        logError("malformed resource: " + path);
        return;
    }
    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    FcPattern* font = added->fonts[added->nfont - 1];
    FcPatternDel(font, FC_FAMILY);
    FcPatternAddString(font, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
}

std::string familiesOf(const std::string& font) {
    if (!font.starts_with('/')) {
        return FAMILIES;
    }
    static std::map<std::string, std::string> familyByPath;
    const auto [file, isNew] = familyByPath.try_emplace(font, "file" + std::to_string(familyByPath.size()));
    if (isNew) {
        addFontFile(font, file->second);
    }
    return file->second + "," + FAMILIES;
}

void setFont(PangoLayout* layout, const TextSpec& text) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesOf(text.font).c_str());
    pango_font_description_set_weight(font.get(),
                                      text.font.ends_with(" Bold") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), LAYOUT_FONT_SIZE);
    pango_layout_set_font_description(layout, font.get());
}

double fontSizeOf(const TextSpec& text) {
    return std::max(text.fontSize, 1.0f);
}

float toPoints(int layoutUnits, const TextSpec& text) {
    return static_cast<float>(layoutUnits * fontSizeOf(text) / LAYOUT_FONT_SIZE);
}

void setWrapWidth(PangoLayout* layout, const TextSpec& text) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // In whole points, as sizes are: a text wrapped again to its measured width then gets no more room.
    const double points = std::floor(text.wrapWidth);
    pango_layout_set_width(layout, static_cast<int>(points * LAYOUT_FONT_SIZE / fontSizeOf(text)));
}

/// All lines start at the left; they are aligned when they are painted.
Layout layOut(const TextSpec& text) {
    Layout layout(pango_layout_new(sharedContext()));
    setFont(layout.get(), text);
    if (text.wrapWidth > 0) {
        setWrapWidth(layout.get(), text);
    }
    const Owned<char, g_free> valid(g_utf8_make_valid(text.text.c_str(), -1));
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), valid.get(), -1);
    return layout;
}

/// The share of a line's spare room that lies to its left.
float indentShare(engine::HAlign align) {
    if (align == engine::HAlign::Center) {
        return 0.5f;
    }
    return align == engine::HAlign::Right ? 1 : 0;
}

/// Each line starts on a whole pixel, which keeps it crisp.
void paintLines(cairo_t* cairo, const TextSpec& text, float boxWidth, float scale) {
    const Layout layout = layOut(text);
    const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout.get()));
    const double layoutScale = scale * toPoints(PANGO_SCALE, text);
    const auto onPixel = [=](float points) { return std::round(points * scale) / layoutScale; };
    cairo_translate(cairo, PangoText::MARGIN_PIXELS, PangoText::MARGIN_PIXELS);
    cairo_scale(cairo, layoutScale, layoutScale);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    do {
        PangoRectangle extent;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &extent);
        const float spareRoom = std::max(boxWidth - toPoints(extent.width, text), 0.0f);
        cairo_move_to(cairo, onPixel(spareRoom * indentShare(text.align)),
                      onPixel(toPoints(pango_layout_iter_get_baseline(line.get()), text)));
        pango_cairo_show_layout_line(cairo, pango_layout_iter_get_line_readonly(line.get()));
    } while (pango_layout_iter_next_line(line.get()));
}

/// Cairo multiplies colours by their alpha; an image wants them plain, and white even where it is clear.
void whiten(std::span<Uint32> pixels) {
    for (Uint32& pixel : pixels) {
        pixel |= 0x00FFFFFFU;
    }
}

Surface paint(const TextSpec& text, float boxWidth, float scale, Size pixelSize) {
    const auto width = static_cast<int>(pixelSize.width);
    const auto height = static_cast<int>(pixelSize.height);
    const std::span workspace = pixelWorkspace(static_cast<std::size_t>(width) * height);
    std::ranges::fill(workspace, 0);
    Surface pixels = surfaceOver(workspace, width, height);
    if (!pixels) {
        return nullptr;
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> target(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_ARGB32,
                                            pixels->w, pixels->h, pixels->pitch));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(target.get()));
    paintLines(cairo.get(), text, boxWidth, scale);
    cairo_surface_flush(target.get());
    whiten(workspace);
    return pixels;
}

}  // namespace

Size PangoText::measure(const TextSpec& text) {
    if (const auto known = sizes_.find(text); known != sizes_.end()) {
        return known->second;
    }
    if (sizes_.size() >= MOST_SIZES_KEPT) {
        sizes_.clear();
    }
    PangoRectangle extent;
    pango_layout_get_extents(layOut(text).get(), nullptr, &extent);
    Size size{std::ceil(toPoints(extent.width, text)), std::ceil(toPoints(extent.height, text))};
    if (text.wrapWidth > 0) {
        // A space at the very end may hang over.
        size.width = std::min(size.width, std::floor(text.wrapWidth));
    }
    return sizes_[text] = size;
}

std::unique_ptr<engine::Image> PangoText::render(const TextSpec& text, float scale) {
    const Size size = measure(text);
    const float boxWidth = text.wrapWidth > 0 ? text.wrapWidth : size.width;
    const Size pixelSize{std::ceil(boxWidth * scale) + 2 * MARGIN_PIXELS,
                         std::ceil(size.height * scale) + 2 * MARGIN_PIXELS};
    return std::make_unique<PixelImage>(pixelSize, [=] { return paint(text, boxWidth, scale, pixelSize); });
}

int PangoText::countMissingGlyphs(const TextSpec& text) {
    return pango_layout_get_unknown_glyphs_count(layOut(text).get());
}

}  // namespace platform
