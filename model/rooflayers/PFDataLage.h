// PFDataLage: the lath and tile data a tile course lays out with, held in the two material records
// it owns (supporting laths and covering), nine of their values edited in the two pages "Lath data"
// and "Pantile data". PFDataGlobal: the same for the whole roof, owned by the tile layer, with a
// third page of general data (wedge boards, lath cross-section, dormer allowance, ridge tile).
// Comparing two data sets tells a course from which stage on its layout must be laid anew.
#pragma once

#include "core/RefPointer.h"
#include "model/layers/Lattenschichten.h"
#include "values/target/DialogTarget.h"

class CBasisWert;

class PFDataLage : public CDialogTarget
{
    DECLARE_SERIAL(PFDataLage)
public:
    // The change levels of Vergleiche: what a course lays anew, from the division on (1), from the
    // batten rows (2), the tiles alone (3).
    static constexpr int kGleich = 0;
    static constexpr int kAenderungTeilung = 1;
    static constexpr int kAenderungAbstand = 2;
    static constexpr int kAenderungPfannen = 3;
    // The bits of VergleicheGlobal above the level.
    static constexpr int kGlobalLattenMasse = 0x04;
    static constexpr int kGlobalKeilbohleUnten = 0x08;
    static constexpr int kGlobalAnpassung = 0x10;
    static constexpr int kGlobalAlle = 0x1C;

    // Both records new, every value unset; with a template its nine course values.
    explicit PFDataLage(const PFDataLage* pVorlage = nullptr);
    ~PFDataLage() override;
    PFDataLage(const PFDataLage&) = delete;
    // The nine course values, unless it is this object.
    PFDataLage& operator=(const PFDataLage& andere);

    Datensatz_Traglattung& GetLatten() const { return *m_pLatten; }
    Datensatz_Eindeckung& GetEindeckung() const { return *m_pEindeckung; }

    // Value and state of the nine values a course edits.
    void UebernimmWerte(const PFDataLage& andere);
    // Both records blank.
    BOOL IstLeer() const;
    // The change level against the other data (1 for none).
    int Vergleiche(const PFDataLage* pAndere) const;
    // The level in the low two bits and the global bits.
    int VergleicheGlobal(const PFDataLage* pAndere) const;

    // The two-page course dialog, callback 0 (the global data's, callback 1).
    virtual void ZeigeDialog();

    // ---- the dialog target
    int GetWertAnzahl() const { return 9; }
    void CreateValueMap() override;
    void RegisterWerte() override;
    // 0 accepts, -1 rejects the value the record already holds.
    virtual int CheckWert(UINT nItem);
    int OnUpdateDataItem(UINT nValueId, int nArgument) override;
    // A course dialog's OK: the current course of the layer edit sheet takes the data over and
    // writes them into its roof planes' build-ups.
    int EndData(UINT nCBID, void* uData) override;

    // The dialog part, version 3 and both records; versions 1 and 2 read the old value list.
    void Serialize(CArchive& ar) override;

    // Forgets the item last warned about (a new dialog starts afresh).
    static void VergissWarnung();

protected:
    // The course dialog's two pages with the title and callback number.
    void ZeigeLagenDialog(UINT nTitel, UINT nCBID);
    // Whether the two values differ: set against unset, or two set values not exactly equal.
    static BOOL WerteVerschieden(const CBasisWert& a, const CBasisWert& b);

    CRefPointer<Datensatz_Traglattung> m_pLatten;
    CRefPointer<Datensatz_Eindeckung> m_pEindeckung;
};
DECLARE_RUNTIME_CLASS_OF(PFDataLage)

class PFDataGlobal : public PFDataLage
{
    DECLARE_SERIAL(PFDataGlobal)
public:
    // With a template both records are copied whole.
    explicit PFDataGlobal(const PFDataLage* pVorlage = nullptr);

    void ZeigeDialog() override;
    // The one-page general data, callback 2.
    void ZeigeAllgemeineDaten();

    int GetWertAnzahl() const { return 16; }
    void RegisterWerte() override;
    int CheckWert(UINT nItem) override;
    // The tile layer (made when missing and the data are not blank) takes the data over; every
    // roof plane's build-up takes its course's records (AktualisiereDachaufbauten).
    int EndData(UINT nCBID, void* uData) override;

    // The course data, version 4 and the upper wedge board thickness; versions 1 to 3 read less.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(PFDataGlobal)

// Writes into the build-up of every roof-plane definition of the project the lath and covering
// records of the tile course over its planes, or the tile layer's global data where it has no
// course; nothing without a tile layer.
void AktualisiereDachaufbauten();
