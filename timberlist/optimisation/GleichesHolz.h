// The like tests of the cutting optimisation and the printed stock lists: two pieces of timber are
// alike when their quality and cutting class texts are equal and their cross-sections agree within
// a millimetre (IsNearlyEqual), width to width and height to height or, when turning is allowed,
// crosswise.
#pragma once

#include <vector>

class CLagerholz;
class CRowHolz;

bool IstGleichesHolz(const CRowHolz& a, const CRowHolz& b, bool bDrehen);
bool PasstLagerholz(const CLagerholz& lager, const CRowHolz& holz, bool bDrehen);
bool IstGleichesLagerholz(const CLagerholz& a, const CLagerholz& b, bool bDrehen);

// The rows in groups of like timber: each row joins the first group whose first row it is like,
// or opens a group; groups in the order of their first rows, rows in list order.
std::vector<std::vector<CRowHolz*>> GruppiereHolz(const std::vector<CRowHolz*>& zeilen, bool bDrehen);
