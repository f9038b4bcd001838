// The writers' reports speak the report's language: one piece with records each machine reports,
// and a hand-off without pieces, written once with the German and once with the English library.
// The German report stays as it was word for word; the English one holds no line of the German one
// but the member's own name.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/tests/TitelSchreiberTest.h"
#include "cnc/writers/BurmekSPL.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/MafellUebergabe.h"
#include "cnc/writers/SchmidlerUebergabe.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace bericht_sprache_test
{
class BerichtSprache : public TitelSchreiberTest
{
public:
    // The writer's report of one hand-off of B3 with the records; every file the hand-off made
    // removed again.
    template <class T> std::string Bericht(const std::function<Saetze()>& saetze)
    {
        const RecordedMessageBoxes boxen;
        const auto pSchreiber = Schreiber<T>();
        pSchreiber->m_bProgrammStarten = 0;
        pSchreiber->m_nProgrammNummer = 42;
        EXPECT_TRUE(pSchreiber->DateienOeffnen());
        pSchreiber->HolzlaufBeginnen();
        const auto b3 = B3();
        Stueck(*pSchreiber, *b3, saetze());
        EXPECT_TRUE(Beende(*pSchreiber));
        // The report lies in the data folder, named after the folder's separator.
        const CString& strPfad = pSchreiber->m_strFehlerDatei;
        const std::string bericht = m_Ordner.Lies(strPfad.Mid(strPfad.ReverseFind('\\') + 1));
        for (const std::string& name : Inhalt())
            std::filesystem::remove_all(Datei(name.c_str()));
        return bericht;
    }

protected:
    // A square end cut at the start (5) or the far end (6) of the 3 m piece.
    static std::unique_ptr<CMaschinenBearbeitung> Endschnitt(int nEnde)
    {
        auto pSchnitt = Satz<CMaschinenBearbeitung>(1, nEnde, CPunkt(nEnde == 5 ? 0.0 : 3.0, 0, 0));
        pSchnitt->m_dWinkel1 = DegToRad(nEnde == 5 ? 270.0 : 90.0);
        pSchnitt->m_dWinkel2 = DegToRad(90.0);
        return pSchnitt;
    }
    static std::vector<std::string> Zeilen(const std::string& text)
    {
        std::vector<std::string> zeilen;
        std::istringstream strom(text);
        for (std::string zeile; std::getline(strom, zeile);)
            zeilen.push_back(zeile);
        return zeilen;
    }
};

template <class R> std::unique_ptr<R> MitFlaeche(std::unique_ptr<R> pSatz, int nFlaeche)
{
    pSatz->m_nFlaeche = nFlaeche;
    return pSatz;
}

TEST_F(BerichtSprache, EachWritersReportIsInTheLanguageOfTheLibraryAndTheGermanOneAsItWas)
{
    using S = TitelSchreiberTest;
    const CPunkt p(1.0, 0.02, 0.1);
    // A piece cut at both ends reports nothing.
    const auto beideEnden = [] { return Liste(Endschnitt(5), Endschnitt(6)); };
    const struct
    {
        const char* pszSchreiber;
        std::function<std::string(BerichtSprache&, const std::function<Saetze()>&)> bericht;
        std::function<Saetze()> saetze;
        // The writer's own lines; the 90-degree cuts added at both ends follow them, the start's
        // in lower case in the SPL160's German.
        const char* pszDeutsch;
        const char* pszEnglisch;
        bool bLinksKlein = false;
    } faelle[] = {
        {"K1", &BerichtSprache::Bericht<CHundegger_K1_Uebergabe>,
         [] { return Liste(S::Satz<CMaschinenBearbeitung>(13, 6, CPunkt())); },
         "Bearbeitung 13 noch nicht behandelt !\r\n", "Machining 13 not handled yet!\r\n"},
        {"Mafell", &BerichtSprache::Bericht<CMafellUebergabe>,
         [p]
         {
             auto pBlatt = S::Satz<CMaschinenBlatt>(11, 6, p);
             pBlatt->m_nBlattSeite = 1;
             pBlatt->m_dWinkel1 = DegToRad(60.0);
             return Liste(std::move(pBlatt));
         },
         "Schräges Blatt nicht möglich\r\n", "Oblique lap not possible\r\n"},
        {"Schmidler", &BerichtSprache::Bericht<CSchmidlerUebergabe>,
         [p] { return Liste(S::Satz<CMaschinenBlatt>(17, 1, p), S::Satz<CMaschinenBearbeitung>(13, 6, p)); },
         "Bearbeitung  17  auf der Maschine nicht möglich.\r\n"
         "Bearbeitung 13 noch nicht behandelt !\r\n",
         "Machining 17 is not possible on the machine.\r\n"
         "Machining 13 not handled yet!\r\n"},
        {"SPL160", &BerichtSprache::Bericht<CBurmekSPL160Uebergabe>,
         [p]
         {
             return Liste(S::Satz<CMaschinenBearbeitung>(2, 6, p), S::Satz<CMaschinenBearbeitung>(13, 6, p),
                          MitFlaeche(S::Satz<CMaschinenKerve>(5, 5, p), 1));
         },
         "Bearbeitung 2 auf der Maschine nicht möglich.\r\n"
         "Bearbeitung 13 noch nicht behandelt !\r\n"
         "Kerve oben nicht möglich\r\n",
         "Machining 2 is not possible on the machine.\r\n"
         "Machining 13 not handled yet!\r\n"
         "Notch on the top not possible\r\n",
         true},
        {"SPL270", &BerichtSprache::Bericht<CBurmekSPL270Uebergabe>,
         [p]
         {
             auto pZapfenloch = S::Satz<CMaschinenZapfen>(23, 1, p);
             pZapfenloch->m_dWert2 = 0.03;
             return Liste(std::move(pZapfenloch));
         },
         "Zapfen muß mindestens 4 cm breit sein\r\n", "Tenon must be at least 4 cm wide\r\n"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszSchreiber);
        std::string deutsch;
        std::string deutschOhneFehler;
        {
            const ScopedLanguageLibrary sprache("Sprache.DLL");
            ASSERT_TRUE(sprache.IsLoaded());
            deutsch = fall.bericht(*this, fall.saetze);
            deutschOhneFehler = fall.bericht(*this, beideEnden);
        }
        EXPECT_EQ(deutsch, std::string("Bauvorhaben: Halle\r\nJoist B3\r\n") + fall.pszDeutsch +
                               "Rechter Schnitt mit 90 Grad hinzugefügt\r\n" +
                               (fall.bLinksKlein ? "l" : "L") + "inker Schnitt mit 90 Grad hinzugefügt\r\n");
        EXPECT_EQ(deutschOhneFehler, "Bauvorhaben: Halle\r\nKeine Fehler");

        const std::string englisch = fall.bericht(*this, fall.saetze);
        EXPECT_EQ(englisch, std::string("Project: Halle\r\nJoist B3\r\n") + fall.pszEnglisch +
                                "Right cut of 90 degrees added\r\nLeft cut of 90 degrees added\r\n");
        EXPECT_EQ(fall.bericht(*this, beideEnden), "Project: Halle\r\nNo errors");
        const std::vector<std::string> deutscheZeilen = Zeilen(deutsch + "\n" + deutschOhneFehler);
        for (const std::string& zeile : Zeilen(englisch))
        {
            const bool bDeutsch = std::count(deutscheZeilen.begin(), deutscheZeilen.end(), zeile) > 0;
            EXPECT_EQ(bDeutsch, zeile == "Joist B3\r") << "in both reports: " << zeile;
        }
    }
}
} // namespace bericht_sprache_test
