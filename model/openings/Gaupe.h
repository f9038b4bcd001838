// CGaupe: a dormer, a ground plan of its own on the roof: side 1 its front, side 3 the main roof
// under it, sides 2 and 4 its cheeks. This is the least that area selections, its identity answer
// and the roof's connection faces need; the dormer subsystem fills it in.
#pragma once

#include "core/RefPointer.h"
#include "model/groundplan/HausGrund.h"
#include "values/Double.h"
#include "values/Int.h"

class C3DProfil;
class CDachflaechenDialogTyp;

class CGaupe : public CHausGrund
{
    DECLARE_DYNAMIC(CGaupe)
public:
    // The dormer kind that makes no connection faces in the main roof.
    static constexpr int kOhneAnschluss = 1000;

    int GetKennungsTyp() const override { return kGaupe; }
    BOOL IsGaupe() const override { return TRUE; }

    // The roof plane the dormer sits on; null while it sits on none.
    CDachflaechenDialogTyp* GetDachflaechenPtr() const;
    void SetDachflaechenPtr(CDachflaechenDialogTyp* pDachflaeche);
    // A dormer counts once it sits on a roof plane.
    BOOL IsGueltig() const { return GetDachflaechenPtr() != nullptr; }
    // The section of one of the dormer's own planes for the roof intersection, by the dormer's
    // kind and the plane's place on it; 0 for a plane that gets none. Here every plane gets none,
    // with an empty curve: the dormer subsystem makes the sections.
    virtual int ErzeugeProfil(CDachflaechenDialogTyp& ebene, C3DProfil& profil);

    // The height of the dormer's side 1 (front), 4 or 2 (the cheeks), which moving that side's
    // roof plane changes; null for side 3 and any other. Plain values until the dormer's inputs
    // are built.
    Double* GetSeitenHoehe(int nSeite);

    // The dormer kind (0 to 7 in use, 5 to 7 curved roofs).
    Int m_Art;
    // 1: the dormer's walls are timber-frame walls and get the frame-wall stud division. The
    // dormer subsystem stores and edits it.
    Int m_Holzrahmen;
    // Where the dormer stands on its roof plane: along the side from its corner C, its width, and
    // its offset up the roof from the side.
    Double m_Abstand;
    Double m_Breite;
    Double m_Versatz;

    Double m_HoeheSeite1;
    Double m_HoeheSeite4;
    Double m_HoeheSeite2;

    // What the divisions of the roof planes ask of the dormer. Plain values until the dormer's
    // inputs are built: the switch for rafters flanking the dormer and their distance off its
    // sides; the two connection offsets, the plan point in the frame of the roof plane under the
    // dormer where its side planes meet that roof; the width and height of the special member at
    // the edge of its side planes.
    Int m_Flankenhoelzer;
    Double m_SeitenAbstand;
    Double m_AnschlussX;
    Double m_AnschlussY;
    Double m_SonderBreite;
    Double m_SonderHoehe;

private:
    // The roof plane owns its dormers.
    CPtr<CDachflaechenDialogTyp> m_pDachflaeche;
};
DECLARE_RUNTIME_CLASS_OF(CGaupe)
