// CNuten_Falzen: a groove or a rebate, a rectangular channel along one long face of a member (a
// rebate is a groove whose side lies on the face's edge). The face (1 +Z, 2 −Y, 3 −Z, 4 +Y) gives a
// frame from the member's bounding box (corner P0, edges A along X, B along Y, C along Z): a corner O
// on the start cross-section, u across the face and v its outward normal:
//   face 1: O = P0 + C,     u = +Y, v = +Z     face 3: O = P0 + B,     u = −Y, v = −Z
//   face 2: O = P0,         u = +Z, v = −Y     face 4: O = P0 + B + C, u = −Z, v = +Y
// The channel's walls lie at offset and offset + width along u from O, its bottom depth below the
// face. With a start and a length it is a prism between a start and an end point on the line through
// O along X, otherwise it runs over the whole member as a three-plane cut. The faces it makes carry
// face kind 31.
//
// The values are entered relative to a picked reference point P; the next application turns them
// into values relative to O and the member's start once and drops P: across the face the groove
// lies at the entered offset from P on the side of the face's middle, along the member it starts
// `start` after P when P lies in the member's first half, else it ends `start` before P.
//
// CNuten_Falzen_Auswechslung is the groove an opening's macro asks of a member beside it; the
// building computation renews it (NutAnAuswechslung) and it deletes itself once its macro is gone.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Punkt.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CAuswechslungsMakro;
class CBearbeitetesHolz;
class CHolzFlaeche;
class CHolzMultiPlane;
class CMultiPlane;

class CNuten_Falzen : public CBaseBearbeitung
{
    DECLARE_SERIAL(CNuten_Falzen)
public:
    // The version written; 1 and 2 are read.
    static constexpr WORD kVersion = 2;
    // The face kind of the faces the groove makes.
    static constexpr int kNutFlaeche = 31;
    // A set length must exceed it.
    static constexpr double kMindestLaenge = 0.01;

    // The frame of a long face; zero vectors for a face number outside 1 to 4.
    struct SFlaechenRahmen
    {
        CPunkt o, u, v;
    };

    // For reading: every value unset, every pointer null.
    CNuten_Falzen() = default;
    // The user's groove on the picked face of the members, the reference point picked on it: with
    // bInDatenbank it enters the store; then its dialog opens.
    CNuten_Falzen(const std::vector<CRefPointer<CBearbeitetesHolz>>& hoelzer, const CHolzFlaeche& flaeche,
                  const CPunkt& bezug, BOOL bInDatenbank);
    // A groove on the member's face, relative to the point; nAutomatisch 0 makes it the user's and
    // opens the dialog, any other value the computation's.
    CNuten_Falzen(CBearbeitetesHolz& holz, const CPunkt& bezug, int nAutomatisch, int nSeite,
                  BOOL bInDatenbank);

    // ---- Overrides ----
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The reserved item sets the default offset, half the member across the face; every change
    // previews the groove on the first member.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: applied to every member in list order; the member pick starts again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the groove leaves its members and the store.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Groove/Trench ".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The groove's prism, over the member's whole box when it runs over the whole member.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The channel out of the member's body; whether the groove is valid (width × depth not zero and
    // a set length above 0.01), also when the member has no body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstAusListeBearbeitbar() const override { return TRUE; }
    // Offset, width, depth, start and length on one page, previewed before it opens.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;

    // ---- What the machine transfer reads ----
    // The face number, 1 to 4.
    int GetMaschinenSeite() const { return GetFlaechenArt(); }
    // The middle of the groove's mouth on the member's start cross-section; null before the first
    // application.
    CRefPointer<CObjPunkt> GetNutMitte() const { return m_pNutMitte; }
    const Double& GetBreite() const { return m_Breite; }
    const Double& GetTiefe() const { return m_Tiefe; }
    const Double& GetVersatz() const { return m_Versatz; }
    const Double& GetAnfang() const { return m_Anfang; }
    const Double& GetLaenge() const { return m_Laenge; }
    // The ends of a bounded groove, both null for one over the whole member.
    CObjPunkt* GetAnfangsPunkt() const { return m_pAnfangsPunkt; }
    CObjPunkt* GetEndPunkt() const { return m_pEndPunkt; }
    CObjPunkt* GetBezugsPunkt() const { return m_pBezugsPunkt; }
    BOOL IstAutomatisch() const { return m_Automatisch.m_Value != 0; }

    // ---- Setters the computation and the tests use ----
    void SetSeite(int nSeite) { SetFlaechenArt(nSeite); }
    void SetBezugsPunkt(const CPunkt& bezug) { m_pBezugsPunkt = new CObjPunkt(bezug); }
    void SetVersatz(const Double& versatz) { m_Versatz = versatz; }
    void SetBreite(const Double& breite) { m_Breite = breite; }
    void SetTiefe(const Double& tiefe) { m_Tiefe = tiefe; }
    void SetAnfang(const Double& anfang) { m_Anfang = anfang; }
    void SetLaenge(const Double& laenge) { m_Laenge = laenge; }
    // Bounds the groove by two points on the member (the opening's sides).
    void SetEndpunkte(const CPunkt& anfang, const CPunkt& ende);

    // The frame of the member's long face (table above).
    static SFlaechenRahmen FlaechenRahmen(const CBearbeitetesHolz& holz, int nSeite);

    // The machining base, then version 2: the start and end points and the groove body, the
    // automatic flag and the reserved value, the mouth point, start, offset, width, depth and the
    // spare body. Version 1 lacks the leading three references.
    void Serialize(CArchive& ar) override;

protected:
    // The groove's prism for the member, between the stored points or over the member's box; null
    // when its bottom has no area.
    CRefPointer<CMultiPlane> Prisma(const CBearbeitetesHolz& holz) const;
    // Whether width × depth is not zero and a set length exceeds the minimum.
    bool IstGueltig() const;
    // The reference point's values turned into values from O and the member's start, once.
    void RechneBezugUm(const CBearbeitetesHolz& holz, const SFlaechenRahmen& rahmen);
    BOOL Anwenden(CBearbeitetesHolz* pHolz);
    // Recomputes the first member and restores the entries that the application converted.
    void Vorschau();

    Int m_Automatisch;
    Int m_Reserve;
    CRefPointer<CObjPunkt> m_pBezugsPunkt;
    CRefPointer<CObjPunkt> m_pNutMitte;
    CRefPointer<CObjPunkt> m_pAnfangsPunkt;
    CRefPointer<CObjPunkt> m_pEndPunkt;
    // Held only while it is subtracted from a body.
    CRefPointer<CMultiPlane> m_pNutKoerper;
    // The body GetWahlkoerper answered, held until its next call.
    mutable CRefPointer<CHolzMultiPlane> m_pWahlKoerper;
    Double m_Anfang;
    Double m_Laenge;
    Double m_Versatz;
    Double m_Breite;
    Double m_Tiefe;
};
DECLARE_RUNTIME_CLASS_OF(CNuten_Falzen)

class CNuten_Falzen_Auswechslung : public CNuten_Falzen
{
    DECLARE_SERIAL(CNuten_Falzen_Auswechslung)
public:
    static constexpr WORD kVersion = 1;

    CNuten_Falzen_Auswechslung() = default;
    // The computation's groove on the member's face for the point; entered in the store when asked.
    CNuten_Falzen_Auswechslung(CBearbeitetesHolz& holz, const CPunkt& bezug, int nSeite, BOOL bInDatenbank);

    CAuswechslungsMakro* GetMakro() const { return m_pMakro; }
    void SetMakro(CAuswechslungsMakro* pMakro) { m_pMakro = pMakro; }
    // Applied while its macro lives; once the macro is gone it deletes itself and answers FALSE.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The groove's record, then version 1 and the macro as an object reference.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CAuswechslungsMakro> m_pMakro;
};
DECLARE_RUNTIME_CLASS_OF(CNuten_Falzen_Auswechslung)

// The member's opening groove for the face and macro, made and entered in the store when it has
// none, its offset, width and depth (plus the extra depth) taken from the macro anew, running over
// the whole member from the edge at the least Y (faces 1 and 3) or the greatest Z (2 and 4). Null
// without a macro.
CNuten_Falzen_Auswechslung* NutAnAuswechslung(CBearbeitetesHolz* pHolz, int nSeite,
                                              CAuswechslungsMakro* pMakro, Double zusatzTiefe);
// The member's opening groove for the face and macro goes, when it has one.
void LoescheNutAnAuswechslung(CBearbeitetesHolz* pHolz, int nSeite, const CAuswechslungsMakro* pMakro);
// Every opening groove of the member goes.
void LoescheAlleNutenAnAuswechslung(CBearbeitetesHolz* pHolz);
