// CAbschneiden_an_Linienzug: the cut of a member along a drawn polyline, extruded along the viewing
// direction of the sheet it was drawn in. An open polyline cuts the member off along its chain of
// segments on the chosen side; a closed one cuts the prism it encloses out of the member.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "model/cad/CadLinien.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Int.h"

class CAbschneiden_an_Linienzug : public CBaseBearbeitung
{
    DECLARE_SERIAL(CAbschneiden_an_Linienzug)
public:
    // Segments no longer than this cut nothing.
    static constexpr double kKleinsteStrecke = 0.0005;

    CAbschneiden_an_Linienzug() = default;
    // The cut of the member along the polyline extruded along the direction; nSeite 1 or 0 picks
    // the side an open polyline cuts off. With bInDatenbank it enters the project store.
    CAbschneiden_an_Linienzug(CBearbeitetesHolz& holz, CGOCadPolyline* pLinienzug, int nSeite,
                              BOOL bInDatenbank, const CPunkt& richtung);

    CGOCadPolyline* GetLinienzug() const { return m_pLinienzug; }
    const Int& GetSeite() const { return m_Seite; }
    // The extrusion direction; null until the first application after a load, which takes the
    // polyline's own viewing direction.
    const CObjPunkt* GetRichtung() const { return m_pRichtung; }

    // The open or the prism cut; FALSE without a polyline or direction, or when the cut failed.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // "Cut at polygon line".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // A polyline of the machining's own follows the map; one the project store holds is the
    // drawing's and stays. (The machining framework's virtual for a member that is moved.)
    void Transformiere(const CAffineAbbildung* pAbbildung);
    BOOL SchneidetKontur() const override { return TRUE; }

    // The machining's part, version 1, the side and the polyline as an object reference; the
    // direction is not stored.
    void Serialize(CArchive& ar) override;

private:
    BOOL SchneideOffen(CBearbeitetesHolz& holz, const CPunkt& richtung) const;
    BOOL SchneidePrisma(CBearbeitetesHolz& holz) const;

    CRefPointer<CGOCadPolyline> m_pLinienzug;
    CRefPointer<CObjPunkt> m_pRichtung;
    Int m_Seite{0};
};
DECLARE_RUNTIME_CLASS_OF(CAbschneiden_an_Linienzug)
