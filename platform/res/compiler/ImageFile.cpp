#include "platform/res/compiler/ImageFile.h"

#include "platform/res/compiler/ByteWriter.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace rc
{
namespace
{

struct Pixel
{
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Picture
{
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<Pixel> pixels; // top row first

    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The quoted strings of an XPM file in order, comments skipped.
std::vector<std::string> XpmStrings(const std::string& text)
{
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, "/*") == 0)
        {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string::npos)
                break;
            i = end + 1;
        }
        else if (text[i] == '"')
        {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos)
                break;
            strings.push_back(text.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    return strings;
}

Pixel ParseColour(const std::string& spec, const SourcePlace& place)
{
    if (spec == "None" || spec == "none")
        return Pixel{};
    if (spec.size() == 7 && spec[0] == '#')
    {
        const auto hex = [&](std::size_t at)
        { return static_cast<std::uint8_t>(std::stoi(spec.substr(at, 2), nullptr, 16)); };
        for (std::size_t i = 1; i < 7; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(spec[i])))
                throw ScriptError(place, "XPM colour \"" + spec + "\" is not #RRGGBB or None");
        return Pixel{hex(1), hex(3), hex(5), 255};
    }
    throw ScriptError(place, "XPM colour \"" + spec + "\" is not #RRGGBB or None");
}

Picture ParseXpm(const std::string& text, const SourcePlace& place)
{
    const std::vector<std::string> strings = XpmStrings(text);
    if (strings.empty())
        throw ScriptError(place, "XPM picture without its values line");
    std::istringstream values(strings[0]);
    Picture pic;
    int colours = 0, charsPerPixel = 0;
    values >> pic.width >> pic.height >> colours >> charsPerPixel;
    if (!values || pic.width <= 0 || pic.height <= 0 || pic.width > 256 || pic.height > 256 || colours <= 0 ||
        charsPerPixel <= 0 || charsPerPixel > 2)
        throw ScriptError(place, "XPM values line \"" + strings[0] + "\" is malformed");
    if (!(values >> pic.hotX >> pic.hotY))
        pic.hotX = pic.hotY = 0;
    if (pic.hotX < 0 || pic.hotY < 0 || pic.hotX >= pic.width || pic.hotY >= pic.height)
        throw ScriptError(place, "XPM hot spot lies outside the picture");
    const std::size_t cpp = static_cast<std::size_t>(charsPerPixel);
    if (strings.size() != 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(pic.height))
        throw ScriptError(place, "XPM picture holds " + std::to_string(strings.size()) +
                                     " strings; its values line asks for " +
                                     std::to_string(1 + colours + pic.height));

    std::map<std::string, Pixel> palette;
    for (int i = 1; i <= colours; ++i)
    {
        const std::string& line = strings[static_cast<std::size_t>(i)];
        std::istringstream rest(line.size() > cpp ? line.substr(cpp) : std::string());
        std::string key, colour;
        rest >> key >> colour;
        if (line.size() <= cpp || key != "c" || colour.empty())
            throw ScriptError(place,
                              "XPM colour line \"" + line + "\" is not of the form \"<chars> c <colour>\"");
        palette[line.substr(0, cpp)] = ParseColour(colour, place);
    }
    for (int y = 0; y < pic.height; ++y)
    {
        const std::string& row = strings[static_cast<std::size_t>(1 + colours + y)];
        if (row.size() != cpp * static_cast<std::size_t>(pic.width))
            throw ScriptError(place, "XPM row " + std::to_string(y + 1) + " has the wrong width");
        for (int x = 0; x < pic.width; ++x)
        {
            const auto found = palette.find(row.substr(cpp * static_cast<std::size_t>(x), cpp));
            if (found == palette.end())
                throw ScriptError(place,
                                  "XPM row " + std::to_string(y + 1) + " uses a colour not in the palette");
            pic.pixels.push_back(found->second);
        }
    }
    return pic;
}

std::vector<std::uint8_t> WriteBmp(const Picture& pic, const SourcePlace& place)
{
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(pic.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(pic.height);
    ByteWriter w;
    w.U8('B');
    w.U8('M');
    w.U32(14 + 40 + imageBytes);
    w.U32(0);
    w.U32(14 + 40);
    w.U32(40);
    w.U32(static_cast<std::uint32_t>(pic.width));
    w.U32(static_cast<std::uint32_t>(pic.height));
    w.U16(1);
    w.U16(24);
    w.U32(0);
    w.U32(imageBytes);
    w.U32(2835); // 72 dots per inch
    w.U32(2835);
    w.U32(0);
    w.U32(0);
    for (int y = pic.height - 1; y >= 0; --y)
    {
        for (int x = 0; x < pic.width; ++x)
        {
            const Pixel& p = pic.At(x, y);
            if (p.a == 0)
                throw ScriptError(place, "a bitmap cannot hold transparent pixels (colour None)");
            w.U8(p.b);
            w.U8(p.g);
            w.U8(p.r);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(pic.width) * 3; pad < rowBytes; ++pad)
            w.U8(0);
    }
    return std::move(w.Data());
}

std::vector<std::uint8_t> WriteIconFile(const Picture& pic, ImageKind kind)
{
    const std::uint32_t maskRow = ((static_cast<std::uint32_t>(pic.width) + 31) / 32) * 4;
    const std::uint32_t imageBytes = 40 + static_cast<std::uint32_t>(pic.width * pic.height) * 4 +
                                     maskRow * static_cast<std::uint32_t>(pic.height);
    const bool cursor = kind == ImageKind::Cursor;
    ByteWriter w;
    w.U16(0);
    w.U16(cursor ? 2 : 1);
    w.U16(1);
    w.U8(pic.width == 256 ? 0 : static_cast<std::uint32_t>(pic.width));
    w.U8(pic.height == 256 ? 0 : static_cast<std::uint32_t>(pic.height));
    w.U8(0);
    w.U8(0);
    w.U16(cursor ? static_cast<std::uint32_t>(pic.hotX) : 1);  // icons: planes
    w.U16(cursor ? static_cast<std::uint32_t>(pic.hotY) : 32); // icons: bits per pixel
    w.U32(imageBytes);
    w.U32(6 + 16);
    w.U32(40);
    w.U32(static_cast<std::uint32_t>(pic.width));
    w.U32(static_cast<std::uint32_t>(pic.height * 2)); // colour image and mask
    w.U16(1);
    w.U16(32);
    for (int i = 0; i < 6; ++i)
        w.U32(0);
    for (int y = pic.height - 1; y >= 0; --y)
        for (int x = 0; x < pic.width; ++x)
        {
            const Pixel& p = pic.At(x, y);
            w.U8(p.b);
            w.U8(p.g);
            w.U8(p.r);
            w.U8(p.a);
        }
    for (int y = pic.height - 1; y >= 0; --y)
        for (std::uint32_t byte = 0; byte < maskRow; ++byte)
        {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
            {
                const int x = static_cast<int>(byte * 8) + bit;
                if (x >= pic.width || pic.At(x, y).a == 0)
                    bits |= 0x80u >> bit;
            }
            w.U8(bits);
        }
    return std::move(w.Data());
}

bool HasSignature(const std::vector<std::uint8_t>& bytes, ImageKind kind)
{
    if (kind == ImageKind::Bitmap)
        return bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M';
    const std::uint8_t type = kind == ImageKind::Cursor ? 2 : 1;
    return bytes.size() >= 22 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == type && bytes[3] == 0;
}

} // namespace

std::vector<std::uint8_t> ConvertXpm(const std::string& xpm, ImageKind kind, const SourcePlace& place)
{
    const Picture pic = ParseXpm(xpm, place);
    return kind == ImageKind::Bitmap ? WriteBmp(pic, place) : WriteIconFile(pic, kind);
}

std::vector<std::uint8_t> ReadImageFile(const std::string& path, ImageKind kind, const SourcePlace& place)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ScriptError(place, "cannot open picture \"" + path + "\"");
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    if (std::filesystem::path(path).extension() == ".xpm")
    {
        try
        {
            return ConvertXpm(text, kind, place);
        }
        catch (const ScriptError& e)
        {
            throw ScriptError(place, "in \"" + path + "\": " + e.message());
        }
    }
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (!HasSignature(bytes, kind))
        throw ScriptError(place, "\"" + path + "\" is not a " +
                                     (kind == ImageKind::Bitmap   ? "BMP"
                                      : kind == ImageKind::Cursor ? "CUR"
                                                                  : "ICO") +
                                     " file");
    return bytes;
}

} // namespace rc
