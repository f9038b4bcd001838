/*
 * Empties a roof sheet and gives it four new areas whose ids run from the base id to the base id
 * plus 3, so the calling sheet keeps four consecutive ids free.
 */
#include "app/views/DachBlattBereiche.h"

#include "drawings/area/ZusatzBereiche.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "sheets/ArbeitsBlatt.h"

#include <memory>

void SetzeDachBlattBereiche(CArbeitsBlatt& blatt, int nBereichZeichnung, CArbeitsZeichnung& zeichnung,
                            CZeichnungLegende& legende)
{
    blatt.RemoveAlleBereiche();
    // The drawing follows the sheet's zoom and scrolling, as the picks and their marks do.
    auto pBereich =
        std::make_unique<CArbeitsBereich>(nBereichZeichnung, &blatt, 0.01, 0.01, -0.01, -0.01, 0.0, 0.0, 0,
                                          CArbeitsBereich::BEREICH_PICKBAR | CArbeitsBereich::BEREICH_ZOOM);
    // Drawing and active state are set before the move, because pBereich is null once the sheet
    // has taken the area.
    pBereich->SetZeichnung(&zeichnung);
    pBereich->SetAktiv(TRUE);
    blatt.AddBereich(std::move(pBereich));
    // With base id 1300 the legend gets 1303, the icon area 1302 and the title block 1301.
    auto pLegende = std::make_unique<CBereichLegende>(nBereichZeichnung + 3, &blatt, TRUE);
    pLegende->SetZeichnung(&legende);
    blatt.AddBereich(std::move(pLegende));
    blatt.AddBereich(std::make_unique<CBereichIcon>(nBereichZeichnung + 2, &blatt));
    blatt.AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(nBereichZeichnung + 1, &blatt));
}
