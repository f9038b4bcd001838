// CZapfen: the tenon, a rectangular pin at the end of a member that enters a mortise in the partner.
// Its head body is the pin: a prism on the member's head face, clipped to the member's cross-section;
// the member gains it and the partner loses it. CZapfenMitBohrung is the same tenon with a peg
// drilled through the pin and through the whole partner. The dovetail joints derive from the
// tenon and reuse its operations, which is why the builder keeps the branches only they reach.
//
// The pin on the head face (ErzeugeZapfenKoerper): with automatic orientation the pin's long side
// follows the partner (the in-plane projection of Z or Y nearer to the partner's direction). The
// turn and the orientation E = (Wendung + Richtung) mod 4 pick the pin's frame (G, H): 0 (Y, Z),
// 1 (Z, Y), 2 (−Y, −Z), 3 (−Z, −Y). u = I × H runs along the pin's long side and J = (−I) × G across
// it, I being the face normal turned against the member's length. The face is measured in the
// oblique frame (u, J) from its first corner; the pin's band across J is centred or kept Randabstand
// below the upper edge, its long side shortened by the recesses; a pin that does not fit gives no
// body.
#pragma once

#include "geometry/Punkt.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/machining/KopfBearbeitung.h"
#include "model/machining/UngueltigerWert.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CZapfen : public CKopfBearbeitung
{
    DECLARE_SERIAL(CZapfen)
public:
    // The version written; 1 to 5 are read.
    static constexpr WORD kVersion = 5;
    // The drill bodies' kind code of tenon pegs.
    static constexpr int kPflockBohrart = 5;

    // For reading: the head machining (0, 0), every value 0 and unset.
    CZapfen();
    // A tenon with the settings' values at the end (nAmEnde 0 the start); bMitAbsatz gives both
    // recesses the settings' depth. It attaches no member; with bInDatenbank it enters the store.
    CZapfen(int nAmEnde, bool bMitAbsatz, BOOL bInDatenbank);
    // The tenon of the member into the partner, at the member's end that meets the partner;
    // without bMitDialog the sizes come from the settings, with it the dialog opens.
    CZapfen(CBearbeitetesHolz* pPartner, CBearbeitetesHolz* pHolz, BOOL bMitDialog, int nReserve,
            BOOL bInDatenbank);
    // The same for the picks of the user-defined tenon: entry 1 the partner, entry 2 the member;
    // every entry from 3 on gets its own copy when the dialog is confirmed.
    CZapfen(const std::vector<CRefPointer<CBearbeitetesHolz>>& auswahl, BOOL bMitDialog, int nReserve,
            BOOL bInDatenbank);
    ~CZapfen() override;

    // ---- Overrides ----
    void CreateValueMap() override;
    void RegisterWerte() override;
    // OK: a value no pin can have is told and the dialog stays open; otherwise an explicit
    // orientation switches the automatic one off, the further picked members get their copies, the
    // members are recomputed and the command starts again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the picks' selections go and the sheet is built anew.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The first value of the dialog that no pin can have: a thickness or length left empty or not
    // above zero, an edge distance so when the pin is not centred, a recess below zero.
    SUngueltigerWert PruefeWerte() const;
    // "Tenon" on the member, "Tenon hole" on the partner, with the peg's diameter and the recesses.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The first member's head body at the tenon's end.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // 7 with recesses, 2 without.
    int GetKopfAnschlussArt() const override { return m_Absatz.m_Value != 0 ? 7 : 2; }
    BOOL ErzeugeKopfKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper) override;

    // ---- The tenon's virtual operations, in slot order ----
    virtual double GetAbsatzRechts() const { return m_AbsatzRechts.m_Value; }
    virtual CPunkt GetZapfenRichtung() const { return m_ZapfenRichtung; }
    virtual CPunkt GetZapfenAnfang() const { return m_ZapfenAnfang; }
    virtual CPunkt GetZapfenEnde() const { return m_ZapfenEnde; }
    virtual void SetRichtung(int nRichtung);
    // Centred: Randabstand 0.
    virtual void SetMittig();
    // Page 0 the pin (thickness, length, orientation, centred, edge distance), page 1 the recesses.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // The peg through the pin and through the whole partner, at half the pin's length.
    virtual void Bohre(const CPunkt ecken[4], const CPunkt& hub);

    // ---- The setters; each value taken clears the defaults flag ----
    // Above eps, else FALSE.
    BOOL SetDicke(double dDicke);
    BOOL SetLaenge(double dLaenge);
    // Above eps; the pin is no longer centred.
    BOOL SetRandabstand(double dRandabstand);
    // 0 or above eps; the recess's bit follows whether it is positive, the other bit stays.
    BOOL SetAbsatzLinks(double dTiefe);
    BOOL SetAbsatzRechts(double dTiefe);

    // ---- Its values ----
    const Int& GetAutoRichtung() const { return m_AutoRichtung; }
    const Int& GetRichtung() const { return m_Richtung; }
    const Double& GetDicke() const { return m_Dicke; }
    const Double& GetLaenge() const { return m_Laenge; }
    const Int& GetMittig() const { return m_Mittig; }
    const Double& GetRandabstand() const { return m_Randabstand; }
    const Int& GetAbsatz() const { return m_Absatz; }
    const Double& GetAbsatzLinks() const { return m_AbsatzLinks; }
    CBohrMultiPlane* GetBohrung() const { return m_pBohrung; }
    CBohrMultiPlane* GetGegenbohrung() const { return m_pGegenbohrung; }

    // The head machining's part, version 5: AutoRichtung, the two drillings, the pin's end,
    // direction and start, then the values Richtung, Mittig, Absatz, Dicke, Laenge, Randabstand and
    // both recesses. Older versions lack the newer leading fields; below 5 the automatic orientation
    // follows from Richtung 2 or 3.
    void Serialize(CArchive& ar) override;

protected:
    // The pin of the given sizes on the member's head face (the steps above); whether it stands.
    BOOL ErzeugeZapfenKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper, double dDicke,
                              double dLaenge, double dRandabstand, double dLinks, double dRechts);
    // Takes this tenon's values into the copy made for a further picked member.
    void UebertrageWerte(CZapfen& kopie) const;
    // The pegs' drillings leave their members.
    void EntferneBohrungen();

    CRefPointer<CBohrMultiPlane> m_pBohrung;
    CRefPointer<CBohrMultiPlane> m_pGegenbohrung;
    Int m_AutoRichtung;
    Int m_Richtung;
    Double m_Dicke;
    Double m_Laenge;
    Int m_Mittig;
    Double m_Randabstand;
    Int m_Absatz;
    Double m_AbsatzLinks;
    Double m_AbsatzRechts;
    CPunkt m_ZapfenRichtung;
    CPunkt m_ZapfenAnfang;
    CPunkt m_ZapfenEnde;

private:
    void UebernehmeEinstellungen(bool bMitMassen);
};
DECLARE_RUNTIME_CLASS_OF(CZapfen)

// The tenon with a peg drilled through pin and partner; 8 with recesses, 9 without.
class CZapfenMitBohrung : public CZapfen
{
    DECLARE_SERIAL(CZapfenMitBohrung)
public:
    static constexpr WORD kVersion = 1;

    // For reading: the settings' tenon at the start, without recesses, entered in the store.
    CZapfenMitBohrung();
    CZapfenMitBohrung(int nAmEnde, bool bMitAbsatz, BOOL bInDatenbank);

    int GetKopfAnschlussArt() const override { return m_Absatz.m_Value != 0 ? 8 : 9; }
    void NachKopfKoerper(const CPunkt ecken[4], const CPunkt& hub) override { Bohre(ecken, hub); }

    // The tenon's part, then its own version 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CZapfenMitBohrung)
