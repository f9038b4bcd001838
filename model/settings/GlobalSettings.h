// CGlobalSettings: every program-wide setting of the main program that is not a property of one
// model object. Its values come from the settings profile (TAMROL.INI), whose default texts are the
// effective defaults; a copy travels in every project file. Members are named after the profile key
// that fills them: m_<Key>, or m_<Key>_<n> for value n of a list. The values live in their groups,
// one header each, so that code needing one group includes only that group (see SettingFunctions.h);
// this record adds the key table, the profile and the project file.
#pragma once

#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/BauvorhabenEinstellungen.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/HolzrahmenEinstellungen.h"
#include "model/settings/MassenEinstellungen.h"
#include "model/settings/OeffnungsEinstellungen.h"
#include "model/settings/ProgInits.h"
#include "model/settings/StrebenbockEinstellungen.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "model/settings/ZeichnungsEinstellungen.h"
#include "platform/base/Object.h"

#include <memory>
#include <vector>

class CStrebenBockEigenschaften;

class CGlobalSettings : public CObject,
                        public CAllgemeineEinstellungen,
                        public CZeichnungsEinstellungen,
                        public CBauvorhabenEinstellungen,
                        public CDachEinstellungen,
                        public CMassenEinstellungen,
                        public CVerbindungsEinstellungen,
                        public CHolzmakroEinstellungen,
                        public CHolzrahmenEinstellungen,
                        public COeffnungsEinstellungen,
                        public CStrebenbockEinstellungen
{
    DECLARE_SERIAL(CGlobalSettings)
public:
    // The version of the record in project files.
    static constexpr WORD kVersion = 21;
    static constexpr int kProgInitsCount = 96;

    // Builds the key table with empty values and reads nothing; profile is the path of TAMROL.INI.
    explicit CGlobalSettings(const CString& profile = CString());
    ~CGlobalSettings() override;
    CGlobalSettings(const CGlobalSettings&) = delete;
    CGlobalSettings& operator=(const CGlobalSettings&) = delete;

    void SetProfilePath(const CString& profile) { m_strProfile = profile; }
    const CString& GetProfilePath() const { return m_strProfile; }
    // Where the cross-section lists find their records; none leaves every list position unmatched.
    void SetQuerschnittQuelle(const IQuerschnittQuelle* pQuelle) { m_pQuerschnittQuelle = pQuelle; }
    const IQuerschnittQuelle* GetQuerschnittQuelle() const { return m_pQuerschnittQuelle; }

    // The project file's form: the version and the groups 21 down to 1.
    void Serialize(CArchive& ar) override;
    // Reads the key table of a project file: the entries kept in the project take its values.
    void LoadKeyTable(CArchive& ar);

    // ----- Profile (whole, workstation groups, key table)
    void ReadProfile();
    void ReadLocalProfile();
    // Every group that has a writer, in the order ReadProfile reads them.
    void WriteProfile();

    CString GetEntry(const CString& key) const;
    double GetEntryDouble(const CString& key) const;
    int GetEntryInt(const CString& key) const;
    void SetEntry(const CString& key, const CString& text);
    void SetEntryDouble(const CString& key, double dValue);
    void SetEntryLong(const CString& key, long nValue);
    int GetProgInitsCount() const { return static_cast<int>(m_ProgInits.size()); }
    const CProgInits& GetProgInits(int nIndex) const
    {
        return *m_ProgInits.at(static_cast<std::size_t>(nIndex));
    }

    // ----- Profile groups
    void ReadAllgemein();
    void WriteAllgemein();
    void ReadArbeitsumgebung();
    void WriteArbeitsumgebung();
    void ReadZeichnung();
    void WriteZeichnung();
    void ReadDraufmass();
    void WriteDraufmass();
    void ReadProfilmakro();
    void WriteProfilmakro();
    void ReadBeschriftung();
    void WriteBeschriftung();
    void ReadGrundeinstellung();
    void WriteGrundeinstellung();
    void ReadMassproperties();
    void WriteMassproperties();
    // Written by the application with WriteMassproperties at shut-down.
    void WriteMinimalinhalt();
    void ReadGGEIN();
    void ReadSchalung();
    void WriteSchalung();
    void ReadMassenermittlung();
    void WriteMassenermittlung();
    void ReadZapfen();
    void WriteZapfen();
    void ReadFSWAND();
    void WriteFSWAND();
    void ReadFenstermakros();
    void WriteFenstermakros();
    void ReadArchDachaufbau();
    void WriteArchDachaufbau();
    void ReadStrebenbock();
    void WriteStrebenbock();
    void ReadEinzelpfosten();
    void WriteEinzelpfosten();

    void ReadMAUDI();
    void WriteMAUDI();
    void ReadHRBSchwellen();
    void WriteHRBSchwellen();
    void ReadHRBPfosten();
    void WriteHRBPfosten();
    void ReadHRBBalken();
    void WriteHRBBalken();
    void ReadHRBRandbalken();
    void WriteHRBRandbalken();
    void ReadHRBAnschluss();
    void WriteHRBAnschluss();
    void ReadFraesungHRB();
    void WriteFraesungHRB();
    void ReadHRBPlatten();
    void WriteHRBPlatten();
    void ReadHRBListe();
    void WriteHRBListe();
    void ReadPfostenTeilung();
    void WritePfostenTeilung();
    void ReadHRBBlatten();
    void WriteHRBBlatten();
    void ReadHRBBodenPlatten();
    void WriteHRBBodenPlatten();
    void ReadHRBFenster();
    void WriteHRBFenster();
    void ReadHRBTueren();
    void WriteHRBTueren();
    void ReadHRBModus();
    void WriteHRBModus();
    // Every timber-frame group except the openings and the window/door mode.
    void WriteHRB();

    void ReadHolzmakro();
    void WriteHolzmakro();
    void ReadRiegelmakro();
    void WriteRiegelmakro();
    void ReadHolzanschluesse();
    void WriteHolzanschluesse();
    void ReadMaterialDachFachwerk();
    void WriteMaterialDachFachwerk();
    void ReadMaterialHRB();
    void WriteMaterialHRB();

    // The strut-trestle (all kinds but 1) and single-post (kind 1) defaults of a trestle pattern: the
    // ...ToPattern operations read the group from the profile again and hand it over; the
    // PatternTo... operations take the pattern's values and write the group to the profile.
    void StrebenbockToPattern(CStrebenBockEigenschaften& pattern);
    void EinzelpfostenToPattern(CStrebenBockEigenschaften& pattern);
    void PatternToStrebenbock(const CStrebenBockEigenschaften& pattern);
    void PatternToEinzelpfosten(const CStrebenBockEigenschaften& pattern);

    // Kept only for the project file: read from a project and written back unchanged.
    int m_PfostenAussenReserve{}, m_PfostenInnenReserve{};
    int m_Reserve1{};
    double m_Reserve2{}, m_Reserve3{}, m_Reserve4{}, m_Reserve5{}, m_Reserve6{};

private:
    CProgInits* FindEntry(const CString& key) const;
    void WriteMaterialList(int nList);
    void LoadQuerschnitte(Datensatz_Array_Querschnitt& records) const;

    CString m_strProfile;
    const IQuerschnittQuelle* m_pQuerschnittQuelle = nullptr;
    std::vector<std::unique_ptr<CProgInits>> m_ProgInits;

    friend struct SSettingsProfileGroups;
};
