// CKnaggenTeilung: the cleat division. It belongs to one rafter plane and one purlin, builds its
// own carrier planes (kind 13) as a strip above the purlin lying in the rafter plane, and puts one
// cleat position on them at every rafter position of the rafter division of that plane. Its values
// are its cleat pattern's (CKnagge). The user starts one by picking a purlin; the building
// computation rebuilds its planes (BerechneTraeger) after every change of the roof.
#pragma once

#include "core/ScopedInstall.h"
#include "model/computation/Teilung.h"

class CEingabe;
class CFlaechenPosition;
class CHolz;
class CKonstruktionsDachflaechenDialogTyp;
class CTraegerMultiPlane;
class CWand;

// What the cleat division asks of the roof-plane definitions: the head of a definition's chain,
// its construction kind and the purlin's reference point on it. The roof-plane definitions install
// their own; the plain one answers from the definition's stored values.
class CKnaggenDachDienste : public CInstallierbar<CKnaggenDachDienste>
{
public:
    virtual ~CKnaggenDachDienste() = default;
    // The first definition of the chain the definition belongs to; the definition itself when it
    // heads one.
    virtual const CKonstruktionsDachflaechenDialogTyp&
    GetKettenKopf(const CKonstruktionsDachflaechenDialogTyp& seite) const;
    // The roof kind of the definition: 2 and 3 are rafter roofs, whose purlins take cleats.
    virtual int GetKonstruktionsArt(const CKonstruktionsDachflaechenDialogTyp& seite) const;
    // The purlin's reference point on the definition's plane: here the plane's point above the
    // definition's reference point.
    virtual CPunkt GetPfettenBezugspunkt(const CKonstruktionsDachflaechenDialogTyp& seite) const;
};

class CKnaggenTeilung : public CTeilung
{
    DECLARE_SERIAL(CKnaggenTeilung)
public:
    // The construction kind of roof planes whose purlins take cleats without a purlin given.
    static constexpr int kKnaggenDachArt = 2;

    // The archive's constructor: no rafter plane, no purlin.
    CKnaggenTeilung();
    // The division of the rafter plane, in the store, unlocked, with a new cleat pattern of its own
    // (width record 2, thickness record 0); its purlin is set by whoever picked it.
    explicit CKnaggenTeilung(CTraegerFlaeche* pSparrenFlaeche);
    ~CKnaggenTeilung() override;

    // The division's part, then version 2 (1 and 2 read): the purlin, the rafter plane. Version 1
    // holds the rafter plane alone.
    void Serialize(CArchive& ar) override;
    // "Cleat", the cleat pattern's kind.
    UINT GetNameID() const override;
    int GetKennungsTyp() const override { return kKnaggenTeilung; }
    BOOL IsSparrenTeilung() const override { return FALSE; }
    BOOL IsKnaggenTeilung() const override { return TRUE; }
    BOOL MitAuswechslungen() const override { return FALSE; }
    // Cleat planes; the members are numbered by the rafter plane's number.
    int GetTraegerArt() const override;
    int GetReferenzNummer() const override;

    // The rafter plane the cleats sit on.
    CTraegerFlaeche* GetBezugsTraegerFlaeche() const override { return m_pSparrenFlaeche; }
    void SetBezugsTraegerFlaeche(CTraegerFlaeche* pFlaeche) { m_pSparrenFlaeche = pFlaeche; }
    // Whether the division stays valid against the object the main program checks it against;
    // its own check comes with the member kinds, until then it always stays.
    int PruefeGueltigkeit(CObject* pObjekt) const
    {
        (void)pObjekt;
        return 1;
    }
    // The purlin the cleats sit above, or null; it tells two cleat divisions of a plane apart.
    CHolz* GetPfette() const;
    void SetPfette(CHolz* pPfette);
    virtual CObject* GetZweiterBezug() const;

    // Into muster, a new cleat pattern copied from the division's, in the store; null without one.
    void KopiereMuster(CRefPointer<CHolzMuster>& muster) const override;
    // The other division makes this division's new pattern and hands over its settings.
    virtual void UebernehmeMuster(const CKnaggenTeilung& andere);

    // Binds the current form of the rafter plane; without one the division is deleted. Nothing is
    // marked for recomputation.
    void Aktualisieren(DWORD dwFlags) override;
    // Cleats are not distributed over areas: nothing, FALSE.
    BOOL Verteilen(CGesbeFla& set) override;
    // The cleat positions at the rafter positions of the rafter plane's division, the previous
    // positions' members handed over and the previous positions deleted; the pattern used noted.
    BOOL UebernimmAenderungen(CGesbeFla& set) override;
    // One plain position at the value of every rafter position that may be recomputed, referring
    // to it, layer mask 4, numbered by the count of those rafter positions before it (a refused
    // position takes its number along). Answers the count of positions made.
    int ErzeugeKnaggenPositionen(const CTeilung& sparrenTeilung);

    // Rebuilds the cleat planes into the carrier body: the earlier planes dropped, a strip above
    // the purlin on every fitting roof-plane definition, clipped to the rafter plane's planes and
    // raised onto the cleat plane. Whether the division has a carrier plane afterwards; a failure
    // is traced and answers so too.
    BOOL BerechneTraeger(CTraegerMultiPlane& koerper);
    // The purlin position of a definition of construction kind 2: one with members on the
    // definition's planes, else one along its line whose members overlap it; null for none.
    static CFlaechenPosition* FindePfettenPosition(const CKonstruktionsDachflaechenDialogTyp& seite);

    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pKnaggenFlaeche; }

    // The cleat dialog, pages "Cleat" and "Cleat drill hole" with the pattern's values; the
    // command comes back to EndData. Unless it is the command for all profiles the division works
    // on a fresh copy of its pattern (a new cleat pattern without one). Nothing without the
    // roof-timber sheet; answers the input of the cleat height, null when none was shown.
    CEingabe* ZeigeDialog(UINT nBefehl);
    // Confirmed by one of the cleat commands (all profiles, the picked profiles, the picked
    // purlin): the cleat division of every plane of the sheet's first selection list but this one
    // (made for a plane without one) takes this division's settings, and the rafter divisions
    // under them and under this one are computed with their cleats; a failure of the computation
    // is told, the entries stay. The sheet refreshes itself after any command. 0.
    int EndData(UINT nCBID, void* uData) override;

private:
    BOOL BaueKnaggenFlaechen(CTraegerMultiPlane& koerper);

    CRefPointer<CHolz> m_pPfette;
    CRefPointer<CTraegerFlaeche> m_pSparrenFlaeche;
    // The first cleat plane the last BerechneTraeger built; not stored, the next run builds it.
    CRefPointer<CTraegerFlaeche> m_pKnaggenFlaeche;
};
DECLARE_RUNTIME_CLASS_OF(CKnaggenTeilung)
