// CPfettenAuflager: the purlin support, a support of a purlin standing on a wall. This is the least
// that the division positions and the stud division ask of it: its wall, the positions it refers to
// and its two own positions. The roof members fill in its geometry, its adjustment to a stud
// division and its dialog.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"

#include <vector>

class CBasePosition;
class CTeilung;
class CTraegerArray;
class CWand;

class CPfettenAuflager : public CDataBaseObject
{
    DECLARE_DYNAMIC(CPfettenAuflager)
public:
    // A support on the wall; with bSpeichern it enters the project store.
    CPfettenAuflager(CWand* pWand, BOOL bSpeichern);
    ~CPfettenAuflager() override;

    CWand* GetWand() const;
    // The positions the support refers to, each once.
    void AddPosition(CBasePosition* pPosition);
    BOOL BeziehtSichAuf(const CBasePosition* pPosition) const;
    std::vector<CBasePosition*> GetPositionen() const;
    // The support's two own positions (0 and 1); null where it has none.
    CBasePosition* GetEigenePosition(int i) const;
    void SetEigenePositionen(CBasePosition* pErste, CBasePosition* pZweite);
    // The support fits itself to the stud division of its wall, its studs dStielBreite wide (0:
    // the support's default). Nothing until the roof members build it.
    virtual void PasseAnTeilung(CTeilung& teilung, double dStielBreite)
    {
        (void)teilung;
        (void)dStielBreite;
    }

    // Trims the contour faces of the post at the position (a middle post keeps what lies below
    // the support, an end post what lies above it), so that the post ends under the purlin.
    // Nothing until the roof members build it.
    virtual void BeschneidePfostenKontur(CTraegerArray& konturFlaechen, const CBasePosition& position) const
    {
        (void)konturFlaechen;
        (void)position;
    }

    // The support follows its purlin after the purlin changed. Nothing until the roof members
    // build it.
    virtual void Aktualisieren() {}

    // The supports of the project store standing on the wall, in the store's order.
    static std::vector<CPfettenAuflager*> SammleAufWand(const CWand& wand);

private:
    CPtr<CWand> m_pWand;
    std::vector<CPtr<CBasePosition>> m_Positionen;
    CPtr<CBasePosition> m_pEigene[2];
};
DECLARE_RUNTIME_CLASS_OF(CPfettenAuflager)
