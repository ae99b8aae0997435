/*
 * Checks the program's drawing, palette and file requests and passes them on to the raster, the
 * device and the field reader. Attributes, colour values and arc angles are tested before anything
 * is changed, so a refused call throws FatalError and leaves the picture as it was. Drawing only
 * alters raster_; show hands it to the device, and readKey calls show first, so a loop that polls
 * for keys also keeps the picture current.
 */
#include "display/screen.h"

#include <cstdio>
#include <numbers>
#include <string>

#include "common/fatal_error.h"
#include "display/block_copy.h"
#include "display/device.h"
#include "display/find_data_file.h"
#include "display/regular_file.h"

namespace {

void requireAttribute(int attribute, const char* where) {
    if (attribute < 0 || attribute > 15) {
        throw FatalError(illegalFunctionCall, where,
                         "attribute " + std::to_string(attribute) + " is not 0 to 15");
    }
}

void requireColourValue(int colourValue, const char* where) {
    if (colourValue < 0 || colourValue > 63) {
        throw FatalError(illegalFunctionCall, where,
                         "colour value " + std::to_string(colourValue) + " is not 0 to 63");
    }
}

// Angles run from 0 to 2 pi as the program holds it, in single precision: the lit half of
// Jupiter ends at exactly that value, a hair above the true 2 pi.
void requireAngle(double angle, const char* where) {
    constexpr double fullTurn = float(2 * std::numbers::pi);
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well.
    if (!(angle >= 0 && angle <= fullTurn)) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "angle %g is not 0 to 2 pi", angle);
        throw FatalError(illegalFunctionCall, where, reason);
    }
}

}  // namespace

void Screen::setGraphicsMode() {
    // A repeated call does nothing: the picture, the palette and the text state stay as they are.
    if (graphicsMode_) return;
    graphicsMode_ = true;
    raster_.pixels.fill(0);
    raster_.noteChanged(0, screenHeight);
    raster_.palette = defaultPalette;
    text_.clear();
    text_.setAttribute(15);
}

void Screen::clearScreen() {
    // The palette is left alone, so the cleared screen shows whatever colour is now set for
    // attribute 0.
    raster_.pixels.fill(0);
    raster_.noteChanged(0, screenHeight);
    text_.clear();
}

void Screen::setTextColor(int attribute, int backgroundColourValue) {
    requireAttribute(attribute, "setTextColor");
    requireColourValue(backgroundColourValue, "setTextColor");
    text_.setAttribute(attribute);
    // Pixels of attribute 0 already drawn change colour with this entry, without being touched. No
    // rows are noted for it, since takeChangedRows compares the palettes themselves.
    raster_.palette[0] = static_cast<std::uint8_t>(backgroundColourValue);
}

void Screen::setPalette(int attribute, int colourValue) {
    requireAttribute(attribute, "setPalette");
    requireColourValue(colourValue, "setPalette");
    raster_.palette[attribute] = static_cast<std::uint8_t>(colourValue);
}

void Screen::show() {
    device_.show(raster_);
    // Emptied only after the device has had the raster, since the span tells it where to look;
    // changeCount runs on.
    raster_.changedRows = {};
}

void Screen::offerKeys(std::string_view keys) {
    device_.offerKeys(keys);
}

std::string Screen::readKey() {
    show();
    const std::optional<Key> key = device_.pollKey();
    if (!key) return "";
    // The break key leaves by exception, so it also gets out of callers that loop on readKey.
    if (key->isBreak) throw FatalError("*Unterbrochen*", "");
    return key->text;
}

void Screen::drawLine(double x1, double y1, double x2, double y2, int attribute,
                      std::uint16_t styleMask, LineForm form) {
    requireAttribute(attribute, "drawLine");
    ::drawLine(raster_, x1, y1, x2, y2, attribute, styleMask, form);
}

void Screen::drawCircle(double cx, double cy, double radius, int attribute,
                        std::optional<ArcAngles> arc, double aspect) {
    requireAttribute(attribute, "drawCircle");
    if (arc) {
        requireAngle(arc->start, "drawCircle");
        requireAngle(arc->end, "drawCircle");
    }
    curves_.light(raster_, cx, cy, radius, arc, aspect, attribute);
}

void Screen::floodFill(double x, double y, int fillAttribute, int borderAttribute) {
    requireAttribute(fillAttribute, "floodFill");
    requireAttribute(borderAttribute, "floodFill");
    ::floodFill(raster_, fillMarks_, x, y, fillAttribute, borderAttribute);
}

Block Screen::getBlock(double x1, double y1, double x2, double y2) const {
    return ::getBlock(raster_, x1, y1, x2, y2);
}

void Screen::putBlock(double x, double y, const Block& block) {
    ::putBlock(raster_, x, y, block);
}

ClockTexts Screen::clockReading() {
    return clockTextsOf(device_.now());
}

void Screen::openInputFile(std::string_view name) {
    const std::optional<std::filesystem::path> found = findDataFile(dataFolders_, name);
    if (found) return file_.open(*found);
    file_.close();
    // What the system says of the name in each folder tells why none could be read.
    std::string reasons;
    for (const std::filesystem::path& folder : dataFolders_) {
        const std::filesystem::path path = folder / name;
        if (!reasons.empty()) reasons += "; ";
        // A limit of 0 opens and checks the file but reads no bytes, which is enough to get the
        // failure text.
        reasons += path.string() + ": " + readRegularFile(path, 0).failure;
    }
    throw FatalError(fileNotFound, std::string(name), reasons);
}

std::string Screen::readTextField() {
    return file_.readTextField();
}

float Screen::readNumberField() {
    return file_.readNumberField();
}

void Screen::closeFiles() {
    file_.close();
}
