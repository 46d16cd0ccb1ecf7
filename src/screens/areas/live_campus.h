// What the area panels read from the running campus, and the buildings they ask to redraw.
#pragma once

namespace screens {

class LiveCampus {
 public:
  static int StudentsInDormitory();
  static int ClassroomQueueLength(int classroom);
  static int GateQueueLength(int gate);

  // With fade and construction smoke.
  static void RedrawClassrooms();
  static void ShowClassroomBuilt(int classroom);
  static void RedrawDormitory();
  static void RedrawStationSign();
  static void RedrawGates();
};

}  // namespace screens
