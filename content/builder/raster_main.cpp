// Turns one SVG drawing into a PNG at a given scale, with librsvg and cairo.
// Usage: pebble_raster <in.svg> <out.png> [scale]
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/builder/write_if_changed.hpp"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "pebble_raster: %s\n", message.c_str());
    return 1;
}

// Cairo may call this many times, each with the next piece of the encoded PNG; the closure is
// main's string, which gathers the pieces in order.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::string*>(closure);
    out->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return fail("usage: pebble_raster <in.svg> <out.png> [scale]");
    const std::string in = argv[1];
    const std::string out = argv[2];
    const double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    // The negated test refuses NaN as well. Text that atof cannot read becomes 0 and ends here
    // too.
    if (!(scale > 0.0)) return fail("scale must be positive");

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(in.c_str(), &error);
    if (!handle) {
        // The message is copied into a string before the error that owns its text is freed.
        std::string message = in + ": " + (error ? error->message : "unreadable SVG");
        if (error) g_error_free(error);
        return fail(message);
    }
    gdouble width = 0, height = 0;
    // Without a size in pixels there is nothing to multiply by the scale.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        return fail(in + ": the drawing needs a width and a height in pixels");
    }
    // Rounded to the nearest pixel: a width of 33 at scale 1.5 is 49.5 and becomes 50.
    const int pixelsWide = static_cast<int>(std::lround(width * scale));
    const int pixelsHigh = static_cast<int>(std::lround(height * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
    cairo_t* cr = cairo_create(surface);
    // Fitting the drawing to this viewport is what applies the scale; the cairo context itself
    // stays unscaled.
    RsvgRectangle viewport{0, 0, static_cast<double>(pixelsWide), static_cast<double>(pixelsHigh)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        std::string message = in + ": " + (error ? error->message : "could not draw");
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return fail(message);
    }
    // The PNG is finished in memory first, so a failed encoding returns before the output file is
    // touched.
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return fail(in + ": could not encode the PNG");
    if (!content::writeIfChanged(out, png)) return fail("cannot write " + out);
    return 0;
}
