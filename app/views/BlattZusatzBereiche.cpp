/*
 * Builds three areas beside a drawing and hands them over to the sheet; drawing area 5 gives 8, 7
 * and 6.
 */
#include "app/views/BlattZusatzBereiche.h"

#include "drawings/area/ZusatzBereiche.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "sheets/ArbeitsBlatt.h"

#include <memory>

void AddZusatzBereiche(CArbeitsBlatt& blatt, int nBereichZeichnung, CZeichnungLegende& legende)
{
    auto pLegende = std::make_unique<CBereichLegende>(nBereichZeichnung + 3, &blatt, TRUE);
    // Set before the move below, which leaves pLegende null.
    pLegende->SetZeichnung(&legende);
    blatt.AddBereich(std::move(pLegende));
    blatt.AddBereich(std::make_unique<CBereichIcon>(nBereichZeichnung + 2, &blatt));
    blatt.AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(nBereichZeichnung + 1, &blatt));
}
