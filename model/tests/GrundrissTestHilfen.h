// What the ground-plan tests share: a recording environment in place of the document, ground plans
// laid out from their sides, and a wall between two points.
#pragma once

#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/services/AenderungsVermerk.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Records the boxes the model shows and the notes the views are given, and keeps a profile of its
// own; answers with its project.
class CAufzeichnendeUmgebung : public CGrundrissUmgebung, public CAnsichtenNachfuehrung
{
public:
    CBauvorhaben* GetBauvorhaben() const override { return m_pProjekt; }
    void ZeigeHinweis(UINT nText, UINT nTitel) override { m_Hinweise.emplace_back(nText, nTitel); }
    void LeerenHausGrundLoeschen() override { ++m_nLeereHausGruende; }
    void ZeigeText(const CString& text) override { m_Texte.push_back(text); }
    void ZeigeFehler(UINT nFehler, const CString& text) override { m_Fehler.emplace_back(nFehler, text); }
    BOOL FrageOkAbbrechen(const CString& text) override
    {
        m_Fragen.push_back(text);
        return m_bAntwortOk;
    }
    BOOL FrageJaNein(const CString& text) override
    {
        m_Fragen.push_back(text);
        return m_bAntwortJa;
    }
    Antwort FrageJaNeinAbbrechen(const CString& text, UINT nTitel) override
    {
        m_Fragen.push_back(text);
        m_FrageTitel.push_back(nTitel);
        return m_nAntwort;
    }
    void ZeigeTextMitTitel(const CString& text, const CString& titel) override
    {
        m_Texte.push_back(titel + ": " + text);
    }
    void AnsichtenNachfuehren(const SAenderungsVermerk& vermerk) override { m_Vermerke.push_back(vermerk); }
    BOOL IstGrundeingabeOffen() const override { return m_bGrundeingabeOffen; }
    void GrundeingabeBefehl(UINT nBefehl) override { m_Befehle.push_back(nBefehl); }
    void GrundeingabeGeaendert() override { m_Grundeingabe.emplace_back("changed"); }
    void GrundeingabeNeuZeichnen() override { m_Grundeingabe.emplace_back("repainted"); }
    void GeschossInLeisteEintragen(const CGeschoss& geschoss) override { m_Eingetragen.push_back(&geschoss); }
    void GrundeingabeSeiteLoeschen(CWand* pSeite) override
    {
        m_Befehle.push_back(36242);
        m_pGeloeschteSeite = pSeite;
    }
    CString GetProfileString(const CString& section, const CString& key, const CString& standard) const override
    {
        const auto it = m_Profil.find(section + "/" + key);
        return it == m_Profil.end() ? standard : it->second;
    }
    void WriteProfileString(const CString& section, const CString& key, const CString& value) override
    {
        m_Profil[section + "/" + key] = value;
    }

    CBauvorhaben* m_pProjekt = nullptr;
    // The notes of the changes the views were given, one per update.
    std::vector<SAenderungsVermerk> m_Vermerke;
    std::vector<std::pair<UINT, UINT>> m_Hinweise;
    int m_nLeereHausGruende = 0;
    // The storeys entered into the storey bar, in order.
    std::vector<const CGeschoss*> m_Eingetragen;
    std::vector<CString> m_Texte;
    std::vector<std::pair<UINT, CString>> m_Fehler;
    std::vector<CString> m_Fragen;
    BOOL m_bAntwortOk = TRUE;
    BOOL m_bAntwortJa = TRUE;
    // The answer to a Yes/No/Cancel question, and the captions those questions had.
    Antwort m_nAntwort = kJa;
    std::vector<UINT> m_FrageTitel;
    BOOL m_bGrundeingabeOffen = FALSE;
    std::vector<UINT> m_Befehle;
    // What the ground-plan input sheet was asked: "changed", "repainted".
    std::vector<std::string> m_Grundeingabe;
    CWand* m_pGeloeschteSeite = nullptr;
    std::map<CString, CString> m_Profil;

private:
    CScopedInstall<CGrundrissUmgebung> m_Install{this};
    CScopedInstall<CAnsichtenNachfuehrung> m_AnsichtenInstall{this};
};

// Appends sides of these lengths, each at the corner angle to the side before it, of that thickness.
inline void HaengeSeitenAn(CHausGrund& hausGrund, const std::vector<std::pair<double, double>>& seiten,
                           double dStaerke = 0.0)
{
    for (const auto& [dLaenge, dWinkel] : seiten)
        hausGrund.AnhaengenHausseite(CRefPointer<CWand>(new CWand(dStaerke, dLaenge, dWinkel, &hausGrund)), FALSE);
}

// A new ground plan of the storey with these sides, of that thickness; the storey holds it.
inline CHausGrund* NeuerHausGrund(CGeschoss& geschoss, const std::vector<std::pair<double, double>>& seiten,
                                  double dStaerke)
{
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
    HaengeSeitenAn(*pHausGrund, seiten, dStaerke);
    geschoss.AddHausGrund(pHausGrund);
    return pHausGrund;
}

// The outline of the ground plan as plain points.
inline std::vector<CPunkt> Umriss(const CHausGrund& hausGrund)
{
    CRefObjectArray<CObjPunkt> punkte;
    hausGrund.GetEckpunkte(punkte);
    std::vector<CPunkt> umriss;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        umriss.push_back(*punkte.GetAt(i));
    return umriss;
}

// A wall of no ground plan from one point to another.
class FStreckenWand : public CWand
{
public:
    FStreckenWand(const CPunkt& anfang, const CPunkt& ende) : m_Start(anfang), m_Ziel(ende) {}
    CPunkt GetStartPunkt() override { return m_Start; }
    CPunkt GetEndPunkt() override { return m_Ziel; }
    CPunkt m_Start;
    CPunkt m_Ziel;
};
