// CGlobalSettings: every program-wide setting of the main program that is not a property of one
// model object. Its values come from the settings profile (TAMROL.INI), whose default texts are the
// effective defaults; a copy travels in every project file. Members are named after the profile key
// that fills them: m_<Key>, or m_<Key>_<n> for value n of a list.
#pragma once

#include "core/RefPointer.h"
#include "model/members/Querschnitt.h"
#include "model/openings/AuswechslungsWerte.h"
#include "model/settings/ProgInits.h"
#include "platform/base/Object.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <memory>
#include <vector>

class CStrebenBockMuster;

class CGlobalSettings : public CObject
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

    // ----- Accessors
    void GetHRBBlatten(int& a, int& b, int& c, int& d, int& e, int& f) const;
    void SetHRBBlatten(int a, int b, int c, int d, int e, int f);
    int GetHRBModus() const { return m_HRBModusFensterTueren; }
    void SetHRBModus(int nMode) { m_HRBModusFensterTueren = nMode; }

// The sloped-plate values of the sill pages (1-4 whole numbers, 5-8 lengths); the pages pass an
// argument beside them that plays no part.
#define TAM_SETTINGS_SCHRAEGES_RAEHM_INT(I)                                                                  \
    int GetSchraegesRaehm##I(int) const { return m_HRB_SchraegesRaehm_##I; }                                 \
    void SetSchraegesRaehm##I(int nValue, int) { m_HRB_SchraegesRaehm_##I = nValue; }
#define TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(I)                                                               \
    double GetSchraegesRaehm##I(int) const { return m_HRB_SchraegesRaehm_##I; }                              \
    void SetSchraegesRaehm##I(double dValue) { m_HRB_SchraegesRaehm_##I = dValue; }
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(1)
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(2)
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(3)
    TAM_SETTINGS_SCHRAEGES_RAEHM_INT(4)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(5)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(6)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(7)
    TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE(8)
#undef TAM_SETTINGS_SCHRAEGES_RAEHM_INT
#undef TAM_SETTINGS_SCHRAEGES_RAEHM_DOUBLE

    CAuswechslungsWerte& GetDachfenstermakro(CAuswechslungsWerte& out) const
    {
        return out = m_Dachfenstermakro;
    }
    CAuswechslungsWerte& GetWandfenstermakro(CAuswechslungsWerte& out) const
    {
        return out = m_Wandfenstermakro;
    }
    CAuswechslungsWerte& GetTuermakro(CAuswechslungsWerte& out) const { return out = m_Tuermakro; }
    void SetDachfenstermakro(const CAuswechslungsWerte& values) { m_Dachfenstermakro = values; }
    void SetWandfenstermakro(const CAuswechslungsWerte& values) { m_Wandfenstermakro = values; }
    void SetTuermakro(const CAuswechslungsWerte& values) { m_Tuermakro = values; }

    // The selected-set families: value i of a member kind from the timber-macro set (hrb false) or
    // the timber-frame set (hrb true). Integers and doubles by the family's type of value i.
    enum class EFamilie
    {
        SchwellenAussen,
        SchwellenInnen,
        PfostenAussen,
        PfostenInnen,
        Balken,
        RandBalken
    };
    int GetInt(EFamilie familie, int i, bool hrb) const;
    void SetInt(EFamilie familie, int i, int nValue, bool hrb);
    double GetDouble(EFamilie familie, int i, bool hrb) const;
    void SetDouble(EFamilie familie, int i, double dValue, bool hrb);
// Get<Family><i> (hrb) and Set<Family><i> (value, hrb) for value i of a member kind.
#define TAM_SETTINGS_SET_ACCESSORS(Family, I, Kind, Type)                                                    \
    Type Get##Family##I(bool hrb) const                                                                      \
    {                                                                                                        \
        return Get##Kind(EFamilie::Family, I, hrb);                                                          \
    }                                                                                                        \
    void Set##Family##I(Type value, bool hrb)                                                                \
    {                                                                                                        \
        Set##Kind(EFamilie::Family, I, value, hrb);                                                          \
    }
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 3, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 4, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 5, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 9, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 10, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 11, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 12, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenAussen, 13, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 3, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 4, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 5, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 9, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 10, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 11, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 12, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(SchwellenInnen, 13, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 3, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 4, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 5, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenAussen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 2, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 3, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 4, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 5, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 6, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 7, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(PfostenInnen, 8, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 2, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 3, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(Balken, 4, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(RandBalken, 1, Int, int)
    TAM_SETTINGS_SET_ACCESSORS(RandBalken, 2, Double, double)
    TAM_SETTINGS_SET_ACCESSORS(RandBalken, 3, Double, double)
#undef TAM_SETTINGS_SET_ACCESSORS
    double GetKammtiefe(bool hrb) const
    {
        return hrb ? m_KammtiefeHRB : m_Kammtiefe;
    }
    void SetKammtiefe(double dValue, bool hrb)
    {
        (hrb ? m_KammtiefeHRB : m_Kammtiefe) = dValue;
    }

    int GetPfostenZusatz() const
    {
        return m_PfostenZusatz;
    }
    void SetPfostenZusatz(int nValue)
    {
        m_PfostenZusatz = nValue;
    }
    void GetMAUDI123(double& a, double& b, double& c) const;
    void GetMAUDI456(double& a, double& b, double& c) const;
    double GetHRBAnschlussmasse() const
    {
        return m_HRB_Anschlussmasse;
    }
    void SetHRBAnschlussmasse(double dValue)
    {
        m_HRB_Anschlussmasse = dValue;
    }
    void GetQuerschnittErhalten(Int& out) const;
    void SetQuerschnittErhalten(const Int& value);
    void GetRiegelAussen(int* n, double* a, double* b, double* c, double* d) const;
    void GetRiegelInnen(int* n, double* a, double* b, double* c, double* d) const;
    void SetRiegelAussen(int n, const double& a, const double& b, const double& c, const double& d);
    void SetRiegelInnen(int n, const double& a, const double& b, const double& c, const double& d);
    void GetHRBListe(int& a, int& b, int& c, int& d, int& e) const;
    void SetHRBListe(int a, int b, int c, int d, int e);
    void GetFraesungHRB(int& a, int& b, double& depth, bool first, bool second) const;
    void SetFraesungHRB(int a, int b, double depth, bool first, bool second);
    void GetPfostenTeilung(int* n, double* start, bool outer) const;
    void SetPfostenTeilung(int n, const double& start, bool outer);
    void GetHRBFenster(int* n, double* a, double* b, double* c, double* d) const;
    void SetHRBFenster(int n, const double& a, const double& b, const double& c, const double& d);
    void GetHRBTueren(int* n, double* a, double* b, double* c, double* d) const;
    void SetHRBTueren(int n, const double& a, const double& b, const double& c, const double& d);
    void GetHRBBodenPlatten(int& a, double& b, double& c, int& d, int& e, int& f, Winkel& angle,
                            Double& length) const;
    void SetHRBBodenPlatten(int a, double b, double c, int d, int e, int f, const Winkel& angle,
                            const Double& length);

    // The strut-trestle (all kinds but 1) and single-post (kind 1) defaults of a trestle pattern: the
    // ...ToPattern operations read the group from the profile again and hand it over; the
    // PatternTo... operations take the pattern's values and write the group to the profile.
    void StrebenbockToPattern(CStrebenBockMuster& pattern);
    void EinzelpfostenToPattern(CStrebenBockMuster& pattern);
    void PatternToStrebenbock(const CStrebenBockMuster& pattern);
    void PatternToEinzelpfosten(const CStrebenBockMuster& pattern);

    // The default cross-sections, named by their kind; see Querschnitt members below.
    enum class EQuerschnitt
    {
        Sparren,
        Pfetten,
        FirstPfetten,
        GratSparren,
        Zangen,
        StrebenAussen,
        StrebenInnen,
        RiegelAussen,
        RiegelInnen,
        SchwellenAussen,
        SchwellenInnen,
        SchwellenAussenHRB,
        SchwellenAussenHRB2,
        SchwellenInnenHRB,
        SchwellenInnenHRB2,
        PfostenAussen,
        PfostenInnen,
        PfostenInnenHRB,
        PfostenAussenHRB,
        Balken,
        BalkenHRB,
        RandBalken,
        RandBalkenHRB
    };
    // A copy for the caller (created first when the setting has none), or for the joist kinds the
    // setting's own cross-section with its missing sizes completed (null when there is none).
    void GetQuerschnitt(EQuerschnitt kind, CRefPointer<Dimension>& out);
    // A copy of the given cross-section, or for the joist kinds the given one itself.
    void SetQuerschnitt(EQuerschnitt kind, Dimension* pQuerschnitt);
    CRefPointer<Dimension>& QuerschnittMember(EQuerschnitt kind);
// GetQuerschnitt<Kind> (out) and SetQuerschnitt<Kind> (crossSection) for each default cross-section.
#define TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Kind)                                                             \
    void GetQuerschnitt##Kind(CRefPointer<Dimension>& out)                                                   \
    {                                                                                                        \
        GetQuerschnitt(EQuerschnitt::Kind, out);                                                             \
    }                                                                                                        \
    void SetQuerschnitt##Kind(Dimension* pQuerschnitt)                                                       \
    {                                                                                                        \
        SetQuerschnitt(EQuerschnitt::Kind, pQuerschnitt);                                                    \
    }
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Sparren)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Pfetten)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(FirstPfetten)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(GratSparren)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Zangen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(StrebenAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(StrebenInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RiegelAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RiegelInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenAussenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenAussenHRB2)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenInnenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(SchwellenInnenHRB2)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenAussen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenInnen)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenInnenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(PfostenAussenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(Balken)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(BalkenHRB)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RandBalken)
    TAM_SETTINGS_QUERSCHNITT_ACCESSORS(RandBalkenHRB)
#undef TAM_SETTINGS_QUERSCHNITT_ACCESSORS

    // ----- Members, filled from the profile and the project file
    double m_Minimalinhalt{};
    int m_ErinnernSpeichern_1{}, m_ErinnernSpeichern_2{};
    int m_KERVEN{}, m_DXF_EXPORT{}, m_ERSTESCHRITTE{};
    int m_Grundeinstellung2_1{}, m_Grundeinstellung2_2{}, m_Grundeinstellung2_3{};
    // Copies of the key-table entries of the same keys, made by ReadAllgemein.
    int m_Zahl_Nachkomma{}, m_Winkel_Nachkomma{}, m_Eingabeformat{};
    int m_Arbeitsumgebung_1{}, m_Arbeitsumgebung_2{}, m_Arbeitsumgebung_3{}, m_Arbeitsumgebung_4{},
        m_Arbeitsumgebung_5{}, m_Arbeitsumgebung_6{}, m_Arbeitsumgebung_7{};
    int m_HiddenLine_1{}, m_HiddenLine_2{};
    double m_Kehlbohlenrasterung{};
    int m_KERVENDETAIL{};
    double m_Balkenlagen_Schnitt_1{}, m_Balkenlagen_Schnitt_2{};
    int m_Schriftgroessen_1{}, m_Schriftgroessen_2{};
    int m_Obholzvermassung{};
    int m_Draufmass_1{}, m_Draufmass_2{}, m_Draufmass_3{}, m_Draufmass_4{}, m_Draufmass_5{};
    int m_Sparrenbeschriftung_1{}, m_Sparrenbeschriftung_2{}, m_Sparrenbeschriftung_3{},
        m_Sparrenbeschriftung_4{}, m_Sparrenbeschriftung_5{}, m_Sparrenbeschriftung_6{},
        m_Sparrenbeschriftung_7{}, m_Sparrenbeschriftung_8{};
    int m_Maschinenbeschriftung_1{}, m_Maschinenbeschriftung_2{}, m_Maschinenbeschriftung_3{},
        m_Maschinenbeschriftung_4{}, m_Maschinenbeschriftung_5{}, m_Maschinenbeschriftung_6{},
        m_Maschinenbeschriftung_7{}, m_Maschinenbeschriftung_8{};
    WORD m_Massproperties_1{}, m_Massproperties_2{};

    int m_Profilmakro_1{};
    double m_Profilmakro_2{}, m_Profilmakro_3{}, m_Profilmakro_4{}, m_Profilmakro_5{}, m_Profilmakro_6{},
        m_Profilmakro_7{}, m_Profilmakro_8{};
    int m_Schalung_1{}, m_Schalung_2{}, m_Schalung_3{};
    double m_Schalung_4{}, m_Schalung_5{};
    int m_Schalbrett_1{};
    double m_Schalbrett_2{};
    double m_Hobeln_1{}, m_Hobeln_2{};
    double m_Grundeinstellung_1{}, m_Grundeinstellung_6{};
    double m_AbzugsflaecheBoden{}, m_DDS_EXPORT{}, m_Dachwandangleich{};
    double m_Mauerbreiten_1{}, m_Mauerbreiten_2{};
    double m_GGEIN_SETTINGS_1{};
    int m_GGEIN_SETTINGS_2{};
    double m_GGEIN_SETTINGS_3{}, m_GGEIN_SETTINGS_4{};
    double m_MAUDI_1{}, m_MAUDI_2{}, m_MAUDI_3{}, m_MAUDI_4{}, m_MAUDI_5{}, m_MAUDI_6{};
    double m_DachwandangleichHRB{};
    double m_Arch_Dachaufbau_1{}, m_Arch_Dachaufbau_2{};
    int m_Arch_Dachaufbau_3{}, m_Arch_Dachaufbau_4{};

    double m_Zapfen_1{}, m_Zapfen_2{};
    int m_Zapfen_3{};
    double m_Zapfen_4{}, m_Zapfen_5{}, m_Zapfen_6{};
    int m_Zapfen_7{};
    double m_Zapfen2_1{};
    double m_Zapfen3_1{}, m_Zapfen3_2{}, m_Zapfen3_3{};
    double m_Schwalbenschwanz_1{}, m_Schwalbenschwanz_2{}, m_Schwalbenschwanz_3{}, m_Schwalbenschwanz_4{};
    Winkel m_Schwalbenschwanz_5;
    double m_Schwalbenschwanz_6{};
    double m_Bohrdurchmesser_1{}, m_Bohrdurchmesser_2{}, m_Bohrdurchmesser_3{};
    double m_Kammtiefe{}, m_KammtiefeHRB{};
    int m_Firstblattseite{};
    int m_Holzanschluesse_1{}, m_Holzanschluesse_2{}, m_Holzanschluesse_3{}, m_Holzanschluesse_4{},
        m_Holzanschluesse_5{};
    double m_HRB_Anschlussmasse{};
    Int m_Querschnitt_erhalten;

    int m_ME_AnkerproZange{};
    double m_ME_Betonanker{}, m_ME_Schwellenverankerung{};
    int m_ME_SparrenproAnker{};
    int m_ME_Einheiten_1{}, m_ME_Einheiten_2{}, m_ME_Einheiten_3{}, m_ME_Einheiten_4{}, m_ME_Einheiten_5{};

    double m_FSWAND_AWaussen{}, m_FSWAND_AWinnen{}, m_FSWAND_IWlinks{}, m_FSWAND_IWrechts{},
        m_FSWAND_AbstandOrtgangsparren{};
    // The four one-bit flags of the walls under the roof.
    enum : UINT
    {
        kFSWAND_AWaussen_einbauen = 0x1,
        kFSWAND_AWinnen_einbauen = 0x2,
        kFSWAND_IWlinks_einbauen = 0x4,
        kFSWAND_IWrechts_einbauen = 0x8
    };
    UINT m_FSWANDFlags{};
    bool IsFSWANDFlag(UINT nFlag) const
    {
        return (m_FSWANDFlags & nFlag) != 0;
    }
    void SetFSWANDFlag(UINT nFlag, bool bOn)
    {
        m_FSWANDFlags = bOn ? (m_FSWANDFlags | nFlag) : (m_FSWANDFlags & ~nFlag);
    }
    double m_PfettenAnGraten{}, m_PfettenAnKehlen{}, m_PfettenAnGiebeln{};
    int m_PfettenAnGrateVerlaengern{}, m_PfettenAnKehlenVerlaengern{}, m_PfettenAnGiebelSchalter{},
        m_OrtgangSparrenSchalter{};

    double m_StrebenbockSchwelle_1{}, m_StrebenbockSchwelle_2{}, m_StrebenbockSchwelle_3{},
        m_StrebenbockSchwelle_4{}, m_StrebenbockSchwelle_5{};
    int m_StrebenbockSchwelle_6{};
    double m_StrebenbockPfosten_1{}, m_StrebenbockPfosten_2{};
    int m_StrebenbockPfosten_3{}, m_StrebenbockPfosten_4{};
    double m_StrebenbockKopfband_1{}, m_StrebenbockKopfband_2{};
    int m_StrebenbockKopfband_3{};
    double m_StrebenbockKopfband_4{}, m_StrebenbockKopfband_5{};
    int m_StrebenbockKopfband_6{};
    double m_StrebenbockKopfband_7{}, m_StrebenbockKopfband_8{};
    double m_StrebenbockFussband_1{}, m_StrebenbockFussband_2{};
    int m_StrebenbockFussband_3{};
    double m_StrebenbockFussband_4{}, m_StrebenbockFussband_5{};
    int m_StrebenbockFussband_6{};
    double m_StrebenbockFussband_7{}, m_StrebenbockFussband_8{};
    double m_Einzelpfosten_1{}, m_Einzelpfosten_2{}, m_Einzelpfosten_3{};
    int m_Einzelpfosten_4{}, m_Einzelpfosten_5{};
    double m_Einzelpfosten_6{}, m_Einzelpfosten_7{};
    int m_Einzelpfosten_8{};
    double m_Einzelpfosten_9{}, m_Einzelpfosten_10{};
    int m_Einzelpfosten_11{};
    double m_Einzelpfosten_12{}, m_Einzelpfosten_13{};

    int m_Holzmakroaktiv{}, m_HolzmakroaktivHRB{};
    int m_Holzmakro_1{};
    double m_Holzmakro_2{}, m_Holzmakro_3{}, m_Holzmakro_4{};
    int m_Holzmakro_5{};
    double m_Holzmakro_6{}, m_Holzmakro_7{}, m_Holzmakro_8{}, m_Holzmakro_9{};
    int m_Holzmakro_10{};
    double m_Holzmakro_11{}, m_Holzmakro_12{}, m_Holzmakro_13{};
    int m_Holzmakro_14{};
    double m_Holzmakro_15{}, m_Holzmakro_16{};
    double m_Holzmakro2_1{}, m_Holzmakro2_2{}, m_Holzmakro2_3{};
    int m_Holzmakro2_4{};
    double m_Holzmakro2_5{}, m_Holzmakro2_6{}, m_Holzmakro2_7{};
    int m_Holzmakro3_1{}, m_Holzmakro3_2{};
    double m_Holzmakro3_3{}, m_Holzmakro3_4{};
    int m_Holzmakro3_5{};
    double m_Holzmakro3_6{}, m_Holzmakro3_7{};
    int m_Holzmakro3_8{};
    double m_Holzmakro3_9{}, m_Holzmakro3_10{};
    int m_Holzmakro3_11{};
    double m_Holzmakro3_12{}, m_Holzmakro3_13{};
    int m_Holzmakro3_14{};
    double m_Holzmakro3_15{}, m_Holzmakro3_16{};
    int m_Holzmakro4_1{}, m_Holzmakro4_2{}, m_Holzmakro4_3{};
    double m_Holzmakro4_4{}, m_Holzmakro4_5{}, m_Holzmakro4_6{};
    int m_Holzmakro5_1{};
    double m_Holzmakro5_2{}, m_Holzmakro5_3{}, m_Holzmakro5_4{};
    int m_Holzmakro5_5{};
    double m_Holzmakro5_6{}, m_Holzmakro5_7{};
    int m_Holzmakro6_1{};
    double m_Holzmakro6_3{}, m_Holzmakro6_4{};
    int m_Holzmakro6_5{}, m_Holzmakro6_6{}, m_Holzmakro6_7{};
    double m_Holzmakro6_8{}, m_Holzmakro6_9{};
    int m_Holzmakro6_10{};
    double m_Holzmakro6_11{}, m_Holzmakro6_12{};
    int m_Holzmakro6_13{}, m_Holzmakro6_14{}, m_Holzmakro6_15{}, m_Holzmakro6_16{};
    double m_Holzmakro6_18{}, m_Holzmakro6_19{}, m_Holzmakro6_20{};
    int m_Holzmakro6_21{};
    double m_Holzmakro6_22{}, m_Holzmakro6_23{};
    int m_Holzmakro6_24{};
    double m_Holzmakro6_25{}, m_Holzmakro6_26{};
    int m_Riegelmakro_1{};
    double m_Riegelmakro_2{}, m_Riegelmakro_3{}, m_Riegelmakro_4{}, m_Riegelmakro_5{};
    int m_Riegelmakro_6{};
    double m_Riegelmakro_7{}, m_Riegelmakro_8{}, m_Riegelmakro_9{}, m_Riegelmakro_10{};

    int m_HRB_Schwellen_1{}, m_HRB_Schwellen_2{};
    double m_HRB_Schwellen_3{}, m_HRB_Schwellen_4{};
    int m_HRB_Schwellen_5{};
    double m_HRB_Schwellen_6{}, m_HRB_Schwellen_7{};
    int m_HRB_Schwellen_8{};
    double m_HRB_Schwellen_9{}, m_HRB_Schwellen_10{};
    int m_HRB_Schwellen_11{};
    double m_HRB_Schwellen_12{}, m_HRB_Schwellen_13{};
    int m_HRB_Schwellen_14{}, m_HRB_Schwellen_15{};
    double m_HRB_Schwellen_16{}, m_HRB_Schwellen_17{};
    int m_HRB_Schwellen_18{};
    double m_HRB_Schwellen_19{}, m_HRB_Schwellen_20{};
    int m_HRB_Schwellen_21{};
    double m_HRB_Schwellen_22{}, m_HRB_Schwellen_23{};
    int m_HRB_Schwellen_24{};
    double m_HRB_Schwellen_25{}, m_HRB_Schwellen_26{};
    int m_HRB_SchraegesRaehm_1{}, m_HRB_SchraegesRaehm_2{}, m_HRB_SchraegesRaehm_3{},
        m_HRB_SchraegesRaehm_4{};
    double m_HRB_SchraegesRaehm_5{}, m_HRB_SchraegesRaehm_6{}, m_HRB_SchraegesRaehm_7{},
        m_HRB_SchraegesRaehm_8{};
    int m_HRB_Pfosten_1{}, m_HRB_Pfosten_2{}, m_HRB_Pfosten_3{}, m_HRB_Pfosten_4{};
    double m_HRB_Pfosten_5{}, m_HRB_Pfosten_6{}, m_HRB_Pfosten_7{};
    int m_HRB_Pfosten_8{}, m_HRB_Pfosten_9{}, m_HRB_Pfosten_10{}, m_HRB_Pfosten_11{};
    double m_HRB_Pfosten_12{}, m_HRB_Pfosten_13{}, m_HRB_Pfosten_14{};
    int m_HRB_PfostenAnschluss_1{}, m_HRB_PfostenAnschluss_2{};
    // Shared by both post pages; neither the profile nor the project file holds it.
    int m_PfostenZusatz{};
    int m_HRB_Balken_1{};
    double m_HRB_Balken_2{}, m_HRB_Balken_3{}, m_HRB_Balken_4{};
    int m_HRB_Randbalken_1{};
    double m_HRB_Randbalken_2{}, m_HRB_Randbalken_3{};

    CAuswechslungsWerte m_Dachfenstermakro;
    CAuswechslungsWerte m_Wandfenstermakro;
    CAuswechslungsWerte m_Tuermakro;

    int m_HRBSchwellenBlatten_1{}, m_HRBSchwellenBlatten_2{}, m_HRBSchwellenBlatten_3{};
    int m_HRBNivellierschwelleBlatten_1{}, m_HRBNivellierschwelleBlatten_2{},
        m_HRBNivellierschwelleBlatten_3{};
    int m_FraesungHRB_a{}, m_FraesungHRB_b{};
    double m_FraesungHRB_c{};
    int m_FraesungHRB_d{}, m_FraesungHRB_e{};
    double m_FraesungHRB_f{};
    int m_FraesungHRB_1{}, m_FraesungHRB_2{};
    double m_FraesungHRB_3{};
    int m_FraesungHRB_4{}, m_FraesungHRB_5{};
    double m_FraesungHRB_6{};
    int m_HRBPlatten_1{}, m_HRBPlatten_2{}, m_HRBPlatten_3{}, m_HRBPlatten_4{};
    double m_HRBPlatten_5{}, m_HRBPlatten_6{}, m_HRBPlatten_7{}, m_HRBPlatten_8{}, m_HRBPlatten_9{},
        m_HRBPlatten_10{}, m_HRBPlatten_11{}, m_HRBPlatten_12{};
    int m_HRBPlatten_13{}, m_HRBPlatten_14{}, m_HRBPlatten_15{}, m_HRBPlatten_16{}, m_HRBPlatten_17{},
        m_HRBPlatten_18{};
    int m_HRBPlattenInnenWaende_1{}, m_HRBPlattenInnenWaende_2{}, m_HRBPlattenInnenWaende_3{},
        m_HRBPlattenInnenWaende_4{};
    double m_HRBPlattenInnenWaende_5{}, m_HRBPlattenInnenWaende_6{}, m_HRBPlattenInnenWaende_7{},
        m_HRBPlattenInnenWaende_8{}, m_HRBPlattenInnenWaende_9{}, m_HRBPlattenInnenWaende_10{},
        m_HRBPlattenInnenWaende_11{}, m_HRBPlattenInnenWaende_12{};
    int m_HRBPlattenInnenWaende_13{}, m_HRBPlattenInnenWaende_14{}, m_HRBPlattenInnenWaende_15{},
        m_HRBPlattenInnenWaende_16{}, m_HRBPlattenInnenWaende_17{}, m_HRBPlattenInnenWaende_18{};
    int m_HRBListe_1{}, m_HRBListe_2{}, m_HRBListe_3{};
    int m_HRBListeBoden_1{}, m_HRBListeBoden_2{};
    int m_StartPunktPfostenTeilung_1{};
    double m_StartPunktPfostenTeilung_2{};
    int m_StartPunktPfostenTeilung_3{};
    double m_StartPunktPfostenTeilung_4{};
    int m_HRBBodenPlatten_1{};
    double m_HRBBodenPlatten_2{}, m_HRBBodenPlatten_3{};
    int m_HRBBodenPlatten_4{}, m_HRBBodenPlatten_5{}, m_HRBBodenPlatten_6{};
    Winkel m_HRBBodenPlattenWinkel;
    Double m_HRBBodenPlattenWert;
    int m_HRBFenster_1{};
    double m_HRBFenster_2{}, m_HRBFenster_3{}, m_HRBFenster_4{}, m_HRBFenster_5{};
    int m_HRBTueren_1{};
    double m_HRBTueren_2{}, m_HRBTueren_3{}, m_HRBTueren_4{}, m_HRBTueren_5{};
    int m_HRBModusFensterTueren{};

    // Kept only for the project file: read from a project and written back unchanged.
    int m_PfostenAussenReserve{}, m_PfostenInnenReserve{};
    int m_Reserve1{};
    double m_Reserve2{}, m_Reserve3{}, m_Reserve4{}, m_Reserve5{}, m_Reserve6{};

    CRefPointer<Dimension> m_QuerschnittSparren, m_QuerschnittPfetten, m_QuerschnittFirstPfetten,
        m_QuerschnittGratSparren, m_QuerschnittZangen, m_QuerschnittStrebenAussen, m_QuerschnittStrebenInnen,
        m_QuerschnittRiegelAussen, m_QuerschnittRiegelInnen, m_QuerschnittSchwellenAussen,
        m_QuerschnittSchwellenInnen, m_QuerschnittSchwellenAussenHRB, m_QuerschnittSchwellenAussenHRB2,
        m_QuerschnittSchwellenInnenHRB, m_QuerschnittSchwellenInnenHRB2, m_QuerschnittPfostenAussen,
        m_QuerschnittPfostenInnen, m_QuerschnittPfostenInnenHRB, m_QuerschnittPfostenAussenHRB,
        m_QuerschnittBalken, m_QuerschnittBalkenHRB, m_QuerschnittRandBalken, m_QuerschnittRandBalkenHRB;

private:
    CProgInits* FindEntry(const CString& key) const;
    void WriteMaterialList(int nList);
    void LoadQuerschnitte(Datensatz_Array_Querschnitt& records) const;

    CString m_strProfile;
    const IQuerschnittQuelle* m_pQuerschnittQuelle = nullptr;
    std::vector<std::unique_ptr<CProgInits>> m_ProgInits;

    friend struct SSettingsProfileGroups;
};
