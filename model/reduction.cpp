#include "model/reduction.h"

void RemoveOpenPartLabels(int, const ComponentList&, NetList&) {}
bool IsMergeableInMode(const Text&, int, int) { return false; }
bool DropEmptyNets(NetList&) { return false; }
int RemoveShortedParts(NetList&, int, int&) { return 0; }
int MergeSeriesChains(NetList&, int, int, const ComponentList&, PseudoPartList&, int&) { return 0; }
int MergeParallelGroups(NetList&, int, int, const ComponentList&, PseudoPartList&, int&) { return 0; }
int ReplaceBridge(NetList&, int, int, const ComponentList&, PseudoPartList&, int&) { return 0; }
int RemoveDanglingParts(NetList&, int, int, const PseudoPartList&, int&, DanglingPieceList&, int) { return 0; }
int ResistanceOfElement(const ComponentList&, const PseudoPartList&, const Text&, double& resistance) {
  resistance = 0.0;
  return 0;
}
double EquivalentResistance(const ComponentList&, const PseudoPartList&, const TextList&, const Text&) { return -1.0; }
double SolveBridge(double, double, double, double, double, double, double& v1, double& v2, double& v3, double& v4,
                   double& v5) {
  v1 = v2 = v3 = v4 = v5 = 0.0;
  return 0.0;
}
