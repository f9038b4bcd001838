// CPfettenKonsolenBohrung: the drilling of one purlin-bracket piece, which joins the piece (its first
// member) with the purlin (its second) and owns the drilling row in the piece and, for the top piece,
// the same row in the purlin. It cuts nothing itself: the drillings do. The building computation
// makes one for every new bracket piece, which first removes the piece's older one for that purlin.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/Bohrung.h"

class CHolz;

class CPfettenKonsolenBohrung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CPfettenKonsolenBohrung)
public:
    CPfettenKonsolenBohrung() = default;
    // The drilling of the piece, in the store. A piece of no bracket position, or of one without a
    // bracket pattern or purlin, leaves an empty machining. The row starts on the purlin's underside,
    // centred across it, the pattern's first distance in from the picked end, with the settings'
    // second drill diameter and the pattern's count and spacing; the top piece's row runs on through
    // the purlin from its underside raised by the purlin pattern's thickness. No drillings for a
    // count of 0 or less.
    explicit CPfettenKonsolenBohrung(CHolz& konsole);
    // Deletes the drilling in the purlin; the drilling in the piece goes with the piece.
    ~CPfettenKonsolenBohrung() override;

    // The machining's part, then version 1 (1 and 2 read alike): the piece's drilling, then the
    // purlin's, each an object reference that may be null and must be a drilling.
    void Serialize(CArchive& ar) override;
    // "Purlin console drilling".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The drillings do the cutting.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override
    {
        (void)pHolz;
        return TRUE;
    }
    // It joins the piece with the purlin, which member lists show as its partner.
    BOOL IstHolzHolz() const override { return TRUE; }
    // No values of its own.
    void RegisterWerte() override {}
    // The piece's deletion takes the drilling with it.
    BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz) override;
    // A drilling that is deleted deletes its drilling in the purlin before it lets its members go.
    void OnBearbMessageAll(int nNachricht) override;
    // Removes the first other bracket drilling of the piece whose second member is the purlin, with
    // its two drillings; an entry that fails is reported and the walk goes on with the next.
    void KillAlteBearbeitung(CBearbeitetesHolz* pKonsole, CBearbeitetesHolz* pPfette) override;

    CBohrung* GetBohrungKonsole() const { return m_pBohrungKonsole; }
    CBohrung* GetBohrungPfette() const { return m_pBohrungPfette; }

private:
    void LoescheBohrungPfette();

    CRefPointer<CBohrung> m_pBohrungKonsole;
    CRefPointer<CBohrung> m_pBohrungPfette;
};
DECLARE_RUNTIME_CLASS_OF(CPfettenKonsolenBohrung)
