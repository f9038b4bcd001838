// CFirstpfetteSchleppgaupe: the ridge purlin of a shed dormer, the edge purlin under the level line
// where the flatter roof of a shed dormer runs into the steeper main roof, both planes facing the
// same way. Its position CFirstpfetteSchleppgaupePosition lies on the carrier edge of that line and
// knows which of the two planes is the steeper; the member frame follows the steeper plane (z its
// normal), the purlin hangs below the line by the plane offset (40035, shown as 40120) and the
// height offset (40534). Its run along the line and the pieces the carrier planes carry are its own
// (FirstpfetteSchleppgaupeKontur.cpp), built from the edge purlin's shared routines.
//
// The roof-timber sheet opens the dialog on the picked line; a new
// purlin's dialog that is cancelled leaves a pattern without cross-section, which the sheet then
// deletes with its position.
#pragma once

#include "core/RefPointer.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "values/Double.h"
#include "values/Int.h"

class CFirstpfetteSchleppgaupePosition;
class CTraegerFlaeche;

class CFirstpfetteSchleppgaupe : public CKantenPfette
{
    DECLARE_SERIAL(CFirstpfetteSchleppgaupe)
public:
    // The edge purlin's defaults, no height offset; with bSpeichern in the project store.
    explicit CFirstpfetteSchleppgaupe(BOOL bSpeichern = FALSE);

    // The edge purlin's part, then version word 2: the position (of exactly its class) and the
    // height offset. Version 1 holds the height offset alone; another version is refused.
    void Serialize(CArchive& ar) override;

    // A purlin to the computation (it is computed with the ridge purlins), named for the user by its
    // own kind.
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_RIDGE_PURLIN_DORMER; }
    // The edge purlin's values, the height offset (40534) and the plane offset (40035).
    void RegisterWerte() override;
    // A dialog value changed: its position recomputes the purlin.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;

    // For a position of the shed-dormer class: x along the edge pointing away from the steeper
    // plane's horizontal direction, z the steeper plane's normal, y = z x x; the reference point the
    // upper corner below the junction line (see BerechneBezugspunkt). FALSE for any other position
    // or without its planes; the pattern then forgets its position.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    // One top face per piece of the purlin under the line: both upper corner lines cut with the
    // faces of their side (a metre beyond the side's extent; a side they miss carries them over
    // its extent), the pieces joined (Teilstuecke 0) or kept apart and merged; a fixed start (the
    // first from the reference point of the plane of lower number, else the second from that of
    // the higher) bounds the run and stretches its first piece, a fixed length then its last; on a
    // shared edge the ends lengthened by the "FSWAND" rules. The starts and the length not fixed
    // are written back (state 2). Always 1; no face without a section, the carrier body or the
    // line's two planes.
    int ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                              const CTraegerArray& seiteA, const CTraegerArray& seiteB) override;

    CFirstpfetteSchleppgaupePosition* GetPosition() const { return m_pPosition; }
    void SetPosition(CFirstpfetteSchleppgaupePosition* pPosition) { m_pPosition = pPosition; }
    // The position, else the first one in the store whose pattern this is; null without one.
    CFirstpfetteSchleppgaupePosition* FindePosition();

    Double m_Hoehenversatz;

private:
    CPtr<CFirstpfetteSchleppgaupePosition> m_pPosition;
};
DECLARE_RUNTIME_CLASS_OF(CFirstpfetteSchleppgaupe)

class CFirstpfetteSchleppgaupePosition : public CKantenPosition
{
    DECLARE_SERIAL(CFirstpfetteSchleppgaupePosition)
public:
    // For reading: no pattern, edge or planes.
    CFirstpfetteSchleppgaupePosition() = default;
    // The edge position of the pattern on the edge; a shed-dormer pattern points back at it. Of the
    // edge's forward and backward areas the one of larger pitch is the steeper plane (the forward one
    // on equal pitch). With bSpeichern in the project store.
    CFirstpfetteSchleppgaupePosition(CHolzMuster* pMuster, CTraegerKante* pKante, BOOL bSpeichern);

    // The edge position's part, then version word 1: the steeper and the flatter plane. Another
    // version is refused.
    void Serialize(CArchive& ar) override;

    // Whether an edge of the carrier plane is a line a shed dormer's ridge purlin can lie under: it
    // runs along the plane's plan direction, and the areas on both its sides are carrier planes
    // whose horizontal directions agree (both face the same way).
    static BOOL IstFirstlinie(const CTraegerKante& kante, const CTraegerFlaeche& flaeche);
    // The first position of exactly this class in the store on the edge; null without one.
    static CFirstpfetteSchleppgaupePosition* FindeAnKante(const CTraegerKante& kante);

    // Its members' kind: "Ridge Purlin Dormer Window".
    UINT GetHolzArtId() const override { return IDS_KIND_RIDGE_PURLIN_DORMER; }

    CTraegerFlaeche* GetSteilereFlaeche() const { return m_pSteiler; }
    CTraegerFlaeche* GetFlachereFlaeche() const { return m_pFlacher; }
    CFirstpfetteSchleppgaupe* GetFirstpfette() const;

    // ---- the dialog on the roof-timber sheet (model/computation/FirstpfetteSchleppgaupeDialog.cpp)
    // One page titled 5076: the cross-section record, width, height, the plane offset and the
    // height offset; width and height left to a record that fixes them. Nothing without pattern.
    void ZeigeDialog(BOOL bModal, UINT nCBID, void* uData);
    // Any change: this purlin is computed again and its members shown marked. 1.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: marks and selections go; without a valid cross-section the sheet deletes the purlin. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: a purlin that had a valid cross-section when the dialog opened and still has one
    // stays; any other loses its cross-section and the sheet deletes it. 0.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

private:
    // Marks off, the sheet's selections dropped; with bLoeschen the sheet is asked to delete the
    // purlins whose cross-section is not valid.
    void BeendeDialog(BOOL bLoeschen) const;

    CPtr<CTraegerFlaeche> m_pSteiler;
    CPtr<CTraegerFlaeche> m_pFlacher;
    // Whether the pattern had a valid cross-section when the dialog opened; not stored.
    Int m_Vorhanden;
};
DECLARE_RUNTIME_CLASS_OF(CFirstpfetteSchleppgaupePosition)
