// CDoppelSchnitt: the cut of one member head by two planes at once, giving an acute or an obtuse
// head. Before the cut the head is pushed 1 m out, so a head that stops short of the planes is
// lengthened to meet them. A double cut whose plane has come to run along its member deletes itself.
#pragma once

#include "geometry/Ebene.h"
#include "model/machining/BaseBearbeitung.h"

class CDoppelSchnitt : public CBaseBearbeitung
{
    DECLARE_SERIAL(CDoppelSchnitt)
public:
    static constexpr WORD kVersion = 2;
    // How far the head is pushed out before the cut.
    static constexpr double kVorschub = 1.0;

    // For reading: empty planes, head 0.
    CDoppelSchnitt() = default;
    // The double cut of the member's head (5 the start, 6 the end) by the two planes; it enters the
    // project store.
    CDoppelSchnitt(CBearbeitetesHolz& holz, const CEbene& ebeneA, const CEbene& ebeneB, int nKopfSeite,
                   bool bStumpf);

    const CEbene& GetErsteEbene() const { return m_Ebene1; }
    const CEbene& GetZweiteEbene() const { return m_Ebene2; }
    int GetKopfArt() const { return m_nKopfSeite; }
    bool IstStumpf() const { return m_bStumpf; }

    // "Double cut".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Pushes the head 1 m out, unless a plane runs along the member.
    void VorSequenz(CBearbeitetesHolz* pHolz) override;
    // Cuts the head by both planes, turned to face out of the head; FALSE without a body or when the
    // multi-plane cut fails. A plane along the member deletes the double cut (FALSE).
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    void Transformiere(const CAffineAbbildung* pAbbildung) override;

    // The machining's part, version 2 (1 read): the obtuse flag and the head as 32-bit integers
    // (any non-zero flag reads as obtuse), then both planes; version 1 holds none of them. An empty
    // plane becomes the plane x = −100 after a load or store.
    void Serialize(CArchive& ar) override;

private:
    // Whether a plane runs along the member's axis.
    bool EbeneLaengs(const CBearbeitetesHolz& holz) const;

    CEbene m_Ebene1;
    CEbene m_Ebene2;
    int m_nKopfSeite = 0;
    bool m_bStumpf = false;
};
DECLARE_RUNTIME_CLASS_OF(CDoppelSchnitt)
