// CKopfBearbeitung: the base of the machinings that shape the end (head) of their first member where it
// runs into a partner member: the tenon CZapfen with its drilled form and the dovetails (Zapfen.h), the
// step joint CVersatz (Versatz.h). The machining sits at one end of its first member; at every
// application it finds the partner anew by geometry (the member whose face lies against the head
// face), has its kind build a head body and registers that body with the member at that end. The
// member unites the body with its own and the partner subtracts it, so a tenon and its mortise come
// from one solid. A member end holds one head machining: a newer one replaces the older.
//
// ModifyKoerper in seven steps:
//  1. only the first member, and only with a body;
//  2./3. a partner found before is taken out of the member list (it told the partner too), so that
//        the partner is determined afresh, also when it was given by hand;
//  4. the partner search; the partner is appended as second member. None found with PartnerPflicht:
//     the machining deletes itself, unless a generated dialog is open (the user is editing it);
//  5. the kind builds the head body;
//  6. every face of it gets face kind 9;
//  7. the member holds it as its head body at this end.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Int.h"

#include <vector>

class CBearbeitetesHolz;
class CEbene;
class CVerbindungsEinstellungen;

class CKopfBearbeitung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CKopfBearbeitung)
public:
    // The version written; 1 to 3 are read.
    static constexpr WORD kVersion = 3;
    // The face kind of every face of a head body.
    static constexpr int kKopfKoerperFlaeche = 9;

    // nAmEnde 0 puts the machining at its first member's start head, any other value at its end head;
    // nStandardwerte 1 says the kind took its values from the settings.
    explicit CKopfBearbeitung(int nAmEnde = 0, int nStandardwerte = 0);

    // ---- Overrides of the machining base ----
    // A kind answers its own text; the base has none.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Moves the machining to the member as its new first member (it leaves the others first); the
    // partner is appended by ModifyKoerper alone. Answers the number of members.
    int AddHolz(CBearbeitetesHolz* pHolz) override;
    using CBaseBearbeitung::AddHolz;
    // The seven steps above; FALSE for any member but the first.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstHolzHolz() const override { return TRUE; }
    // -1 at the start head, +1 at the end head; 0 for a member given that is not the first one.
    int GetKopfSeite(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The head body, for the partner (the second member) alone.
    CHolzMultiPlane* GetPartnerKoerper(const CBearbeitetesHolz* pHolz) const override;
    void SetKopfKoerper(CHolzMultiPlane* pKoerper) override { m_pKopfKoerper = pKoerper; }
    // A head machining replaces an older one at the same end of the same first member.
    BOOL Ersetzt(const CBaseBearbeitung* pAndere) const override;

    // ---- The kinds' virtual operations, in slot order ----
    // The dovetails answer TRUE, which changes the tenon body's orientation rules.
    virtual bool IstSchwalbenArt() const { return false; }
    // The member's face of the head kind (6 at the end, 5 at the start) when it has exactly one.
    virtual CHolzFlaeche* GetKopfFlaeche(const CBearbeitetesHolz* pHolz) const;
    // Builds the head body into koerper; the base builds none.
    virtual BOOL ErzeugeKopfKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper);
    // The rectangle of the frame: x0, x1 along u, y0, y1 along v from O; the side byte against AmEnde
    // decides which diagonal corners 2 and 4 lie on. The dovetails build on it.
    struct SRahmen
    {
        double x0, x1, y0, y1;
        BYTE nSeite;
        CPunkt o, u, v;
        CPunkt* pEcken;
    };
    virtual void GetRahmenEcken(const SRahmen& rahmen) const;
    // The rectangle of width dDicke centred on the segment a-b in the plane: a + h·w, b + h·w,
    // b − h·w, a − h·w with w = normal × (b − a) and h half the width.
    virtual void GetZapfenEcken(CPunkt ecken[4], const CEbene& ebene, const CPunkt& a, const CPunkt& b,
                                double dDicke) const;
    // Called once the head prism stands, with its base rectangle and its extrusion.
    virtual void NachKopfKoerper(const CPunkt ecken[4], const CPunkt& hub) { (void)ecken, (void)hub; }

    // ---- Queries ----
    BOOL IstAmEnde() const { return m_AmEnde.m_Value != 0; }
    const Int& GetAmEnde() const { return m_AmEnde; }
    const Int& GetPartnerPflicht() const { return m_PartnerPflicht; }
    void SetPartnerPflicht(int nPflicht) { SetzeGesetzt(m_PartnerPflicht, nPflicht); }
    int GetKopfAnKopf() const { return m_nKopfAnKopf; }
    void SetKopfAnKopf(int nKopfAnKopf) { m_nKopfAnKopf = nKopfAnKopf; }
    int GetStandardwerte() const { return m_nStandardwerte; }
    CHolzMultiPlane* GetKopfKoerper() const { return m_pKopfKoerper; }
    // The head body the first member holds at this end while this machining is the one there; null
    // otherwise.
    CHolzMultiPlane* GetAktivenKopfKoerper() const;
    // The partner, then the first member let go of the machining; the first member's head body at
    // this end is cleared and the member list emptied. Whether there was a first member.
    BOOL LoeseHoelzer();

    // The machining base, a version word (3) and the head body, the head-to-head flag, the defaults
    // flag, PartnerPflicht and AmEnde; version 2 without the body, version 1 also without the
    // head-to-head flag. A body of another class is refused.
    void Serialize(CArchive& ar) override;

protected:
    // The vector as a unit vector; one no longer than eps stays as it is.
    static CPunkt Einheit(CPunkt p)
    {
        p.Normiere();
        return p;
    }
    // The settings' connection measures; all 0 in a program without settings.
    static const CVerbindungsEinstellungen& Verbindungsmasse();
    // The kinds' value setters clear it.
    void StandardwerteVerlassen() { m_nStandardwerte = 0; }
    // The members picked for a user-defined tenon, handed by its pick tool; not stored.
    std::vector<CRefPointer<CBearbeitetesHolz>> m_AuswahlHoelzer;

private:
    CRefPointer<CHolzMultiPlane> m_pKopfKoerper;
    int m_nStandardwerte;
    Int m_PartnerPflicht;
    Int m_AmEnde;
    int m_nKopfAnKopf = 0;
};
DECLARE_RUNTIME_CLASS_OF(CKopfBearbeitung)
