/*
 * Runs arbitrary bytes through the picture readers and answers whether what they gave back keeps
 * its promises. Input that a reader refuses counts as a success, so false means that an accepted
 * picture was wrong.
 */
#include "platform/gdi/tests/fuzz/GdiFuzzInputs.h"

#include "platform/gdi/Dib.h"
#include "platform/gdi/PictureFile.h"
#include "platform/gdi/Raster.h"
#include "platform/res/ImageResource.h"

#include <memory>

bool FuzzPictures(std::span<const std::uint8_t> data)
{
    if (data.empty())
        return true;
    const std::span<const std::uint8_t> bytes = data.subspan(1);
    // The remainder lets every byte value choose a reader: 6 % 4 = 2 parses the rest as a cursor.
    switch (data[0] % 4)
    {
    case 0:
    {
        const std::shared_ptr<RasterSurface> pSurface = DibToSurface(bytes);
        if (!pSurface)
            return true;
        // A picture that was read must survive being written, so a null second reading gives false
        // here, unlike the null first one.
        const std::shared_ptr<RasterSurface> pAgain = DibToSurface(SurfaceToDib(*pSurface));
        return pAgain && pAgain->width == pSurface->width && pAgain->height == pSurface->height &&
               pAgain->pixels == pSurface->pixels;
    }
    case 1:
        CImageResource::Parse(CImageResource::Kind::Bitmap, bytes);
        return true;
    case 2:
        CImageResource::Parse(CImageResource::Kind::Cursor, bytes);
        return true;
    default:
        CImageResource::Parse(CImageResource::Kind::Icon, bytes);
        return true;
    }
}

bool FuzzPictureFiles(std::span<const std::uint8_t> data)
{
    const std::shared_ptr<RasterSurface> pSurface = PictureFileToSurface(data);
    // The cast widens the product before it is compared with the pixel count.
    return !pSurface || (pSurface->width > 0 && pSurface->width <= kMaxPictureSide && pSurface->height > 0 &&
                         pSurface->height <= kMaxPictureSide &&
                         pSurface->pixels.size() == static_cast<size_t>(pSurface->width) * pSurface->height);
}
