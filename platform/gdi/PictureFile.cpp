#include "platform/gdi/PictureFile.h"

#include "platform/gdi/Dib.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, whose types it uses.
#include <jerror.h>

namespace
{
// libjpeg's own error handler ends the process; this one jumps back to the reader.
struct JpegErrors
{
    jpeg_error_mgr mgr;
    std::jmp_buf jumpBack;
};

// Also ends a write that fails: libjpeg's own handler would end the program and lose unsaved work.
[[noreturn]] void AbortRead(j_common_ptr pInfo)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(pInfo->err)->jumpBack, 1);
}

// Data that end early, at the end of the file or at a marker inside it, are refused: libjpeg would
// fill the rest of the picture, however large its header claims it is, with grey. Other damage to
// the data shows as what it decodes to, as picture viewers show it.
void Warn(j_common_ptr pInfo, int nLevel)
{
    const int nCode = pInfo->err->msg_code;
    if (nLevel < 0 && (nCode == JWRN_JPEG_EOF || nCode == JWRN_HIT_MARKER))
        AbortRead(pInfo);
}

void KeepQuiet(j_common_ptr) {}

// The working memory libjpeg may take (a progressive picture keeps all its coefficients); beyond
// it the read fails instead of growing.
constexpr long kMaxWorkingMemory = 256L * 1024 * 1024;

// Reads into rows; nothing here may need a destructor between setjmp and longjmp except what is
// declared before the setjmp, in the caller.
bool Decode(jpeg_decompress_struct& info, JpegErrors& errors, std::span<const std::uint8_t> file,
            std::vector<std::uint8_t>& rgb, int& nWidth, int& nHeight)
{
    if (setjmp(errors.jumpBack))
        return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxWorkingMemory;
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
        info.image_height > kMaxPictureSide)
        return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3)
        return false;
    nWidth = static_cast<int>(info.output_width);
    nHeight = static_cast<int>(info.output_height);
    const size_t rowBytes = static_cast<size_t>(nWidth) * 3;
    // The rows grow as the data decodes, so a short file claiming a large picture fails early.
    while (info.output_scanline < info.output_height)
    {
        rgb.resize(rgb.size() + rowBytes);
        JSAMPROW pRow = rgb.data() + rgb.size() - rowBytes;
        if (jpeg_read_scanlines(&info, &pRow, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}
// Compresses the rows into the memory destination; as for Decode, nothing here may need a destructor
// between setjmp and longjmp.
bool Encode(jpeg_compress_struct& info, JpegErrors& errors, int nWidth, int nHeight, int nQuality,
            const std::function<void(int, std::uint8_t*)>& fillRow, std::uint8_t* pRow, unsigned char** ppOut,
            unsigned long* pnOut)
{
    if (setjmp(errors.jumpBack))
        return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, ppOut, pnOut);
    info.image_width = static_cast<JDIMENSION>(nWidth);
    info.image_height = static_cast<JDIMENSION>(nHeight);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, nQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        fillRow(static_cast<int>(info.next_scanline), pRow);
        JSAMPROW row = pRow;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}
} // namespace

std::vector<std::uint8_t> RgbRowsToJpeg(int nWidth, int nHeight, int nQuality,
                                        const std::function<void(int, std::uint8_t*)>& fillRow)
{
    jpeg_compress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = AbortRead;
    errors.mgr.output_message = KeepQuiet;
    std::vector<std::uint8_t> row(static_cast<size_t>(nWidth > 0 ? nWidth : 0) * 3);
    unsigned char* pOut = nullptr;
    unsigned long nOut = 0;
    const bool bWritten = Encode(info, errors, nWidth, nHeight, nQuality, fillRow, row.data(), &pOut, &nOut);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> file;
    if (bWritten && pOut)
        file.assign(pOut, pOut + nOut);
    std::free(pOut);
    return file;
}

std::shared_ptr<RasterSurface> JpegFileToSurface(std::span<const std::uint8_t> file)
{
    if (file.size() < 3 || file[0] != 0xFF || file[1] != 0xD8 || file[2] != 0xFF)
        return nullptr;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = AbortRead;
    errors.mgr.emit_message = Warn;
    errors.mgr.output_message = KeepQuiet;
    std::vector<std::uint8_t> rgb;
    int nWidth = 0;
    int nHeight = 0;
    const bool bRead = Decode(info, errors, file, rgb, nWidth, nHeight);
    jpeg_destroy_decompress(&info);
    if (!bRead)
        return nullptr;
    auto surface = std::make_shared<RasterSurface>(nWidth, nHeight, false);
    const std::uint8_t* q = rgb.data();
    for (COLORREF& pixel : surface->pixels)
    {
        pixel = RGB(q[0], q[1], q[2]);
        q += 3;
    }
    return surface;
}

std::shared_ptr<RasterSurface> PictureFileToSurface(std::span<const std::uint8_t> file)
{
    if (std::shared_ptr<RasterSurface> pBmp = BmpFileToSurface(file))
        return pBmp;
    return JpegFileToSurface(file);
}
