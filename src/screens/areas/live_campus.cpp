#include "screens/areas/live_campus.h"

namespace screens {

int LiveCampus::StudentsInDormitory() { return 0; }
int LiveCampus::ClassroomQueueLength(int /*classroom*/) { return 0; }
int LiveCampus::GateQueueLength(int /*gate*/) { return 0; }

void LiveCampus::RedrawClassrooms() {}
void LiveCampus::ShowClassroomBuilt(int /*classroom*/) {}
void LiveCampus::RedrawDormitory() {}
void LiveCampus::RedrawStationSign() {}
void LiveCampus::RedrawGates() {}

}  // namespace screens
