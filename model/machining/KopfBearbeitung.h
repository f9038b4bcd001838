// CKopfBearbeitung: a machining at one end (head) of its first member, where the member meets a
// partner: the tenon CZapfen with its drilled form CZapfenMitBohrung, the dovetail CSchwalbe and the
// step joint CVersatz. Of them this is what the member's head connections make and ask: the end,
// the variant and the joint code, the tenon's turn value, and that a newer head machining at the
// same end replaces an older one. Building the head bodies is the machining subsystem's; until it
// fills them in, applying one leaves the member's body as it is.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CBearbeitetesHolz;

class CKopfBearbeitung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CKopfBearbeitung)
public:
    // nEnde 0 puts the machining at its member's start head, any other value at its end head.
    explicit CKopfBearbeitung(int nEnde = 0, int nVariante = 0);

    // -1 at the start head, +1 at the end head; 0 for a member given that is not the hard one.
    int GetKopfSeite(const CBearbeitetesHolz* pHolz = nullptr) const override
    {
        if (pHolz && !IstErstesHolz(pHolz))
            return 0;
        return m_nAmEnde != 0 ? 1 : -1;
    }
    BOOL IstAmEnde() const { return m_nAmEnde != 0; }
    // The kind's own variant: a tenon's recess switch, a step joint's form.
    int GetVariante() const { return m_nVariante; }
    // A head machining replaces an older one at the same end of the same first member.
    BOOL Ersetzt(const CBaseBearbeitung* pAndere) const override;
    BOOL IstHolzHolz() const override { return TRUE; }
    // The head body is the machining subsystem's to build; the body stays as it is.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The machining base, a version word (1) and the end, the variant and the turn value.
    void Serialize(CArchive& ar) override;

protected:
    // The turn of the head joint about the head's normal, in quarter turns 0 to 3.
    int m_nWendung = 0;

private:
    int m_nAmEnde;
    int m_nVariante;
};
DECLARE_RUNTIME_CLASS_OF(CKopfBearbeitung)

// The tenon; variant 1 has recesses (joint code 7), variant 0 none (2).
class CZapfen : public CKopfBearbeitung
{
    DECLARE_SERIAL(CZapfen)
public:
    // With bInDatenbank the tenon enters the project store, which keeps it while members use it.
    explicit CZapfen(int nEnde = 0, int nVariante = 0, BOOL bInDatenbank = FALSE);

    int GetKopfAnschlussArt() const override { return GetVariante() != 0 ? 7 : 2; }
    // The tenon's turn about the head's normal in quarter turns; any value is taken modulo 4.
    int GetWendung() const { return m_nWendung; }
    void SetWendung(int nWendung) { m_nWendung = ((nWendung % 4) + 4) % 4; }
};
DECLARE_RUNTIME_CLASS_OF(CZapfen)

// The tenon with a peg drilling; variant 1 has recesses (joint code 8), variant 0 none (9).
class CZapfenMitBohrung : public CZapfen
{
    DECLARE_SERIAL(CZapfenMitBohrung)
public:
    explicit CZapfenMitBohrung(int nEnde = 0, int nVariante = 0, BOOL bInDatenbank = FALSE)
        : CZapfen(nEnde, nVariante, bInDatenbank)
    {
    }

    int GetKopfAnschlussArt() const override { return GetVariante() != 0 ? 8 : 9; }
};
DECLARE_RUNTIME_CLASS_OF(CZapfenMitBohrung)

// The dovetail, a kind of tenon (joint code 3); its maker enters it into the project store.
class CSchwalbe : public CZapfen
{
    DECLARE_SERIAL(CSchwalbe)
public:
    explicit CSchwalbe(int nEnde = 0) : CZapfen(nEnde, 0, FALSE) {}

    int GetKopfAnschlussArt() const override { return 3; }
};
DECLARE_RUNTIME_CLASS_OF(CSchwalbe)

// The step joint; variant 3 is the front notch with a tenon (joint code 10), every other form 5.
class CVersatz : public CKopfBearbeitung
{
    DECLARE_SERIAL(CVersatz)
public:
    static constexpr int kStirnversatzMitZapfen = 3;

    explicit CVersatz(int nEnde = 0, int nVariante = 1, BOOL bInDatenbank = FALSE);

    int GetKopfAnschlussArt() const override { return GetVariante() == kStirnversatzMitZapfen ? 10 : 5; }
};
DECLARE_RUNTIME_CLASS_OF(CVersatz)
