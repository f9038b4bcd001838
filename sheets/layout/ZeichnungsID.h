// CZeichnungs_ID: a placed drawing, the stored copy of one work area of some sheet taken over into
// the arrangement of construction drawings. It keeps a copy of the area's drawing and everything
// needed to show it again elsewhere with the same view, window, scale, layers and storeys. The
// layout section that owns it builds one work area from it.
#pragma once

#include "core/ListPtr.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Punkt2D.h"
#include "geometry/Rect2D.h"
#include "graphics/layers/Layer.h"
#include "model/drawings/BereichsID.h"
#include "platform/base/Array.h"
#include "values/Double.h"
#include "values/Int.h"

#include <array>

class CArbeitsZeichnung;
class CGeschoss;
class CGOBitmap;
class CTeilblatt;

class CZeichnungs_ID : public CDataBaseObject
{
    DECLARE_SERIAL(CZeichnungs_ID)
public:
    static constexpr WORD kVersion = 6;
    // The kind of area the drawing was taken from.
    enum BereichsArt
    {
        kArbeitsBereich = 0,
        kIcon = 1,
        kLegende = 2,
        kBeschriftung = 3,
        kZKopf = 4
    };

    // Empty, for loading: coupled, no coupling mode; in the project store.
    CZeichnungs_ID();
    // Captures the area of its sheet: a copy of its drawing with view, window, scale, layers and the
    // storeys chosen in the storey bar, and the rendered picture when the area shows one; in the
    // project store, in no section yet.
    explicit CZeichnungs_ID(CArbeitsBereich* pBereich);
    ~CZeichnungs_ID() override;

    void Serialize(CArchive& ar) override;

    // The stored storeys in place of the array's content.
    void GetGeschosse(CRefObjectArray<CGeschoss>& geschosse) const;

    CAffineAbbildung m_Transformation;
    CRect2D m_Ausschnitt;
    CRect2D m_BlattRechteck;
    CRect2D m_SichtRechteck;
    CRect2D m_SeitenRechteck;
    CPunkt2D m_Bezugspunkt;
    double m_dZoom = 0.0;
    int m_nAnsicht = 0;
    CRefPointer<CLayer> m_pLayer{new CLayer};
    Double m_Massstab;
    Int m_BereichsArt;
    // Left, bottom, right and top, as the area kept them.
    std::array<CArbeitsBereich::Rand, 4> m_Raender{};
    CRefPointer<CBereichsID> m_pBereichsID{new CBereichsID};
    DWORD m_dwFlags = 0;
    CList_Ptr<CGeschoss> m_Geschosse;
    BOOL m_bKopplung = FALSE;
    // The id of the area this one is to be coupled to.
    CRefPointer<CBereichsID> m_pKopplungsID{new CBereichsID};
    int m_nKopplung = -1;
    BOOL m_b3D = FALSE;
    CArray<int> m_Zahlen1;
    CArray<int> m_Zahlen2;
    CRefObjectArray<CObjPunkt> m_Punkte1;
    CRefObjectArray<CObjPunkt> m_Punkte2;
    CPtr<CTeilblatt> m_pTeilblatt;
    CRefPointer<CArbeitsZeichnung> m_pZeichnung;
    int m_nBezugsAnsichtsArt = 0;
    // The rendered picture the captured area showed ("pov_tmp.bmp" as the rendering export left
    // it), kept while the program runs and never stored.
    CRefPointer<CGOBitmap> m_pBild;
    // The captured area followed another's scale; such drawings follow the section's scale.
    BOOL m_bGekoppelt = TRUE;
    // The captured area showed a rendered picture; not stored.
    BOOL m_bBild = FALSE;
    // The captured area was its sheet's current one: the section's reference drawing.
    BOOL m_bBezug = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungs_ID)
