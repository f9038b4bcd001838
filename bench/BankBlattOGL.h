// The 3D view's sheet of the benches without a window: 0.4 m x 0.3 m shown at 800 x 600 pixels,
// its areas left to the bench, its frame drawn into the current OpenGL context.
#pragma once

#include "sheets/ogl/ArbeitsBlattOGL.h"

namespace bank_blatt_ogl
{
constexpr int kBreite = 800;
constexpr int kHoehe = 600;
} // namespace bank_blatt_ogl

class CBankBlattOGL : public CArbeitsBlattOGL
{
public:
    CBankBlattOGL()
    {
        RemoveAlleBereiche();
        SetBlattGroesse(0.4, 0.3);
        SetSeitePixel(bank_blatt_ogl::kBreite, bank_blatt_ogl::kHoehe);
        m_Mitte = CPunkt2D(0.2, 0.15);
    }
    using CArbeitsBlattOGL::ZeichneSzene;
};
