// The purlin bracket ("Console"): a stack of up to four short pieces under one end of a purlin, each
// reaching from a set-back inside the purlin's end to a set distance beyond the nearest wall line
// that crosses the purlin, with a row of drillings through the pieces and the purlin.
//
// CKonsole is the bracket's pattern: the piece cross-section, the number of pieces, per piece its
// set-back and its reach, and the drilling values. CPositionKonsole holds one pattern of its own and
// the purlin member it hangs under, and turns the pattern into one member per piece; it depends on
// the purlin's position, so that a rebuilt purlin rebuilds its brackets. The drilling of each piece
// is CPfettenKonsolenBohrung (PfettenKonsolenBohrung.h). The pieces are built in KonsolenKontur.cpp,
// the dialog and its OK in KonsolenDialog.cpp.
#pragma once

#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/KonsoleIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"

#include <array>
#include <optional>

class CHolz;

// A purlin's first underside face measured in the purlin's frame over all its corners from the
// first: its origin O (least along X and Y), its length along X and its width along Y.
struct SPfettenUnterseite
{
    CPunkt ursprung;
    CPunkt x, y, z;
    double dLaenge = 0.0;
    double dBreite = 0.0;
};
// None for a purlin without body or underside.
std::optional<SPfettenUnterseite> MessePfettenUnterseite(const CHolz& pfette);

class CKonsole : public CHolzMuster
{
    DECLARE_SERIAL(CKonsole)
public:
    // The stack holds at most as many pieces as there are set-back and reach pairs.
    static constexpr int kMaxHoelzer = 4;
    // The version written; version 2 was written with the same layout, and the position and the
    // drilling read the same two.
    static constexpr WORD kVersion = 1;
    static constexpr WORD kHoechsteVersion = 2;
    // The purlin's head faces a bracket sits under.
    static constexpr int kAnfangsKopf = 5;
    static constexpr int kEndKopf = 6;

    // Every value 0 and unset; with bSpeichern it enters the project store and leaves it on its last
    // release.
    explicit CKonsole(BOOL bSpeichern = FALSE);
    // The other's pattern and every bracket value with its state.
    CKonsole(const CKonsole& andere, BOOL bSpeichern);
    CKonsole& operator=(const CKonsole&) = delete;

    // The pattern's part, version 1, then the head, the number of drillings, the first drilling's
    // distance and the spacing, the number of pieces, the four set-backs and the four reaches.
    // Versions 1 and 2 are read alike; another version, and a number of pieces outside 0 to 4, are
    // refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_BRACKET; }
    int GetKlassenNummer() const override { return 8; }
    // The pattern's values, the cross-section record (40561), width and thickness of a piece, then
    // the bracket's.
    void RegisterWerte() override;
    // 0 accepts the pattern's value of the item, -1 refuses it: the number of pieces must lie in
    // 0 to 4. The dialog's live check and its OK ask the same.
    int CheckWert(UINT nValueId) const;
    // An entry CheckWert refuses is not taken, and the user is told why.
    int OnUpdateDataItem(UINT nValueId, int nArgument) override;
    static bool IstHoelzerAnzahlGueltig(int nAnzahl) { return nAnzahl >= 0 && nAnzahl <= kMaxHoelzer; }

    // The other bracket's pattern values and every bracket value but the head, which stays and is
    // marked set.
    void UebernimmWerte(const CKonsole& quelle);

    BOOL BautHoelzer() const override { return TRUE; }
    // One carrier rectangle per piece under the purlin's underside (KonsolenKontur.cpp); TRUE in
    // every case, so that the position adds no contour of its own.
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                    const CTraegerArray& flaechen) const override;
    // The purlin position's frame, unchanged; without purlin or its position the frame stays.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    // 5 under the purlin's start head, 6 under its end head; not in the dialog.
    Int m_iPfettenKopf;
    Int m_iAnzahlHoelzer;
    // 0 makes no drillings.
    Int m_iAnzahlBohrungen;
    // The first drilling's distance from the purlin's end, measured inward, and the row's spacing.
    Double m_dBohrAbstandKopf;
    Double m_dBohrAbstand;
    // Per piece, first (against the purlin) to fourth: the set-back of its outer end from the
    // purlin's end, and how far it reaches beyond the wall line.
    std::array<Double, kMaxHoelzer> m_dAbstandKopf;
    std::array<Double, kMaxHoelzer> m_dUeberWand;
};
DECLARE_RUNTIME_CLASS_OF(CKonsole)

class CPositionKonsole : public CBasePosition
{
    DECLARE_SERIAL(CPositionKonsole)
public:
    // For the load: no pattern, no purlin, not in the store.
    CPositionKonsole() = default;
    // The bracket of the pattern under the purlin member: it enters the store (kept without outside
    // references) and the purlin's position's dependants.
    CPositionKonsole(CHolz* pPfette, CKonsole* pMuster);
    // Leaves the purlin's position's dependants.
    ~CPositionKonsole() override;

    // The position's part, version 1, then the purlin as an object reference (null allowed). Versions
    // 1 and 2 are read alike; a slot that holds no member is refused.
    void Serialize(CArchive& ar) override;

    // The purlin member the bracket hangs under, or null.
    CHolz* GetPfette() const;
    CKonsole* GetKonsole() const;
    // The pieces built anew from the pattern.
    void NeuBerechnen();
    // The purlin's position's planes; null, and the outputs left, without purlin or its position.
    CTraegerFlaeche* GetTraegerFlaeche() const override;
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override;
    // The purlin's position rebuilt its members: the pieces follow.
    int OnPositionGeaendert() override;

    // ---- the dialog (KonsolenDialog.cpp)
    // The bracket dialog on the pattern's values, modeless, nCBID back to EndData.
    void DoDialog(UINT nCBID);
    // OK with the roof-timber sheet open: the insert makes a bracket with these values under every
    // further picked purlin end, the edit gives them to every other picked bracket (each keeping its
    // head); then the purlins are computed again and the command starts again. A number of pieces
    // outside 0 to 4 is refused, the dialog staying open.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel of the insert: the bracket made for the dialog leaves the store with its members.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

private:
    // The purlin's position, or null.
    CBasePosition* GetPfettenPosition() const;

    CPtr<CHolz> m_pPfette;
};
DECLARE_RUNTIME_CLASS_OF(CPositionKonsole)
