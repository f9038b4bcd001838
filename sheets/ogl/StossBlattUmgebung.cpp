// The butt joints' side of the active sheet: its active area's reference point and reference-point
// mode, the marker lines drawn over the area as its own edges, and the end of the sheet's tools.
#include "drawings/area/ArbeitsBereich.h"
#include "model/machining/StossUmgebung.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"

namespace
{
// Holds no state: every call asks for the active sheet and area afresh, so a change of sheet takes
// effect at once. Without an area the setters do nothing and the getters return a fallback.
class CStossBlattUmgebung : public CStossUmgebung
{
public:
    BOOL HatAktivenBereich() const override { return Bereich() != nullptr; }
    void SetBezugspunktModus(BOOL bEin) override
    {
        if (CArbeitsBereich* pBereich = Bereich())
        {
            if (bEin)
                pBereich->SetFlags(CArbeitsBereich::BEREICH_BEZUGSPUNKT);
            else
                pBereich->ClearFlags(CArbeitsBereich::BEREICH_BEZUGSPUNKT);
        }
    }
    CRefPointer<CObjPunkt> GetBezugsPunkt() const override
    {
        const CArbeitsBereich* pBereich = Bereich();
        // Gives out a new point object, or null without an area; the reference point itself is
        // moved through SetBezugsPunkt.
        return pBereich ? new CObjPunkt(pBereich->GetBezugspunkt()) : nullptr;
    }
    void SetBezugsPunkt(CObjPunkt* pPunkt) override
    {
        if (CArbeitsBereich* pBereich = Bereich())
            pBereich->SetBezugspunkt(pPunkt);
    }
    CPunkt GetErsteAchse() const override
    {
        // The x axis (1, 0, 0) stands when there is no area. y and z are there only because
        // GetAchsen fills all three.
        CPunkt x(1.0, 0.0, 0.0), y, z;
        if (const CArbeitsBereich* pBereich = Bereich())
            pBereich->GetAchsen(&x, &y, &z);
        return x;
    }
    void LoescheHilfsKanten() override
    {
        if (CArbeitsBereich* pBereich = Bereich())
            pBereich->LoescheObjekte();
    }
    void AddHilfsKante(WORD wStift, WORD wLayer, const CPunkt& a, const CPunkt& b) override
    {
        if (CArbeitsBereich* pBereich = Bereich())
            pBereich->AddKantenObjekt(wStift, wLayer, a, b);
    }
    void BeendeAlleWerkzeuge() override
    {
        if (CArbeitsBlatt* pBlatt = Blatt())
            pBlatt->KillAlleWerkzeuge();
    }

private:
    // Null when no sheet is active or the active one is of another kind, so callers must test it.
    static CArbeitsBlatt* Blatt() { return dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()); }
    static CArbeitsBereich* Bereich()
    {
        CArbeitsBlatt* pBlatt = Blatt();
        return pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
    }
};

// Defined before the installer that takes its address: objects in one source file are built in
// this order and destroyed in reverse, so the installation never outlasts its target.
CStossBlattUmgebung s_stossUmgebung;
const CScopedInstall<CStossUmgebung> s_stossUmgebungInstall{&s_stossUmgebung};
} // namespace
