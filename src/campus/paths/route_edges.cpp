/*
 * Lists which points of the campus a walker can go between, then gives each pair its line from the
 * road network. RouteList collects the controllers under the root and joins their points in the
 * order of a student's day: arrival, dormitory, classrooms, way home. DeriveEdges fills in the
 * paths and stores the edges in PathManager, whose Awake later indexes them. A walk that is not
 * joined here has no edge, and GetPath throws for it.
 */
#include "campus/paths/route_edges.h"

#include <initializer_list>

#include "campus/buildings/main_school_controller.h"
#include "campus/classrooms/lessons_controller.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/gates/teleports_manager.h"
#include "campus/paths/path_manager.h"
#include "campus/ship/ship_controller.h"
#include "campus/shops/shops_controller.h"
#include "campus/station/train_controller.h"
#include "engine/scene/node.h"

namespace campus {
namespace {

using Group = PathVertex::GroupType;

template <class T>
T& ControllerIn(const engine::Node& root) {
  return *engine::Handle<T>(root.GetInChildren<T>());
}

Vertices AllOf(std::initializer_list<Vertices> lists) {
  Vertices all;
  for (const Vertices& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

Vertices PointsOf(const std::vector<Seat>& seats) {
  Vertices points;
  for (const Seat& seat : seats) points.push_back(seat.seatPoint);
  return points;
}

class RouteList {
 public:
  explicit RouteList(const engine::Node& root)
      : train_(ControllerIn<TrainController>(root)),
        queue_(ControllerIn<DomitoryQueue>(root)),
        dormitory_(ControllerIn<DomitoryController>(root)),
        school_(ControllerIn<MainSchoolController>(root)),
        lessons_(ControllerIn<LessonsController>(root)),
        gates_(ControllerIn<TeleportsManager>(root)),
        ship_(ControllerIn<ShipController>(root)),
        street_(ControllerIn<ShopsController>(root).leavePathVertex) {
    AddArrival();
    AddDormitory();
    AddClassrooms();
    AddWayHome();
  }

  std::vector<PathEdge> edges;

 private:
  // Makes one directed edge from every begin to every end, so two begins and three ends give six.
  // The way back needs a Join of its own.
  void Join(const Vertices& begins, const Vertices& ends, Group group) {
    for (const VertexHandle& begin : begins) {
      for (const VertexHandle& end : ends) {
        // Unset handles are skipped, so a point that is not assigned costs its edges and nothing
        // else.
        if (begin && end) edges.push_back({.begin = begin, .end = end, .groupType = group});
      }
    }
  }

  void AddArrival() {
    const Vertices entry{queue_.queueEntryPoint};
    const Vertices firstStop{train_.firstStudentPathVertex};
    Join(train_.entryPoints, AllOf({entry, firstStop, train_.endPoints}), Group::TrainArea);
    Join(firstStop, train_.endPoints, Group::TrainArea);
    // From the entry an arrival goes into the line, off to the angry point, or straight to the
    // dormitory.
    Join(entry, AllOf({{queue_.middlePoint, queue_.angryPoint}, dormitory_.entryPoints}),
         Group::TrainArea);
    Join({queue_.middlePoint}, {queue_.middle2Point}, Group::TrainArea);
    Join({queue_.angryPoint}, {street_}, Group::TrainArea);
  }

  void AddDormitory() {
    // The underground point stands for a bed here and gets the same ways in and out, but no
    // fireplace.
    Vertices sleepingPlaces{dormitory_.undergroundPoint};
    for (const BedController* bed : dormitory_.beds) {
      sleepingPlaces.push_back(bed->point);
      Join({bed->point}, {bed->fireplacePoint}, Group::Dormitory);
    }
    const Vertices line{queue_.finalPoint, queue_.middlePoint, queue_.middle2Point};
    Join(AllOf({dormitory_.entryPoints, train_.endPoints, line, dormitory_.endPoints}),
         sleepingPlaces, Group::Dormitory);
    Join(sleepingPlaces, dormitory_.endPoints, Group::Dormitory);
    // Those who come by ship join the residents here, on the way to school.
    Join(AllOf({dormitory_.endPoints, ship_.entryPoints}), school_.entryPoints, Group::Domi2Main);
  }

  void AddClassrooms() {
    // Starts and goals grow with each lesson and are joined once after the loop, so that the end
    // of any lesson leads to the entry of any other and to the gates.
    Vertices starts = school_.entryPoints;
    Vertices goals = gates_.entryPoints;
    for (const LessonController* lesson : lessons_.lessonControllers) {
      // Lesson ids count from 0 and follow the enum: id 2 gives Classroom3. Ids above 10 would run
      // into TrainArea.
      const auto group = static_cast<Group>(static_cast<int>(Group::Classroom1) + lesson->LessonId);
      const Vertices& strolls = lesson->otherQueuePoints;
      const Vertices seats = PointsOf(lesson->seatControllers);
      const Vertices teachers = PointsOf(lesson->teacherControllers);
      // The stroll points are on both sides, so a waiting student can wander between them before
      // going to a seat or leaving.
      Join(AllOf({lesson->entryPoints, strolls}), AllOf({seats, strolls}), group);
      Join(seats, teachers, group);
      Join(AllOf({teachers, strolls}), lesson->endPoints, group);
      starts = AllOf({starts, lesson->endPoints});
      goals = AllOf({goals, lesson->entryPoints});
    }
    // Three lessons with one entry and one end each, one school entry and one gate entry give 4
    // starts and 4 goals, so 16 edges.
    Join(starts, goals, Group::Global);
  }

  void AddWayHome() {
    for (const TeleportManager* gate : gates_.teleportManagers) {
      Join({gate->teleportPoint}, gates_.endPoints, Group::Teleports);
    }
    // The school exit can be reached from the entries of the square as well as from its ends, so
    // passing a gate is not required.
    Join(AllOf({gates_.entryPoints, gates_.endPoints}), school_.endPoints, Group::MainSchool);
    Join(school_.endPoints, dormitory_.endPoints, Group::Domi2Main);
    Join(dormitory_.endPoints, {street_}, Group::Global);
  }

  const TrainController& train_;
  const DomitoryQueue& queue_;
  const DomitoryController& dormitory_;
  const MainSchoolController& school_;
  const LessonsController& lessons_;
  const TeleportsManager& gates_;
  const ShipController& ship_;
  VertexHandle street_;
};

}  // namespace

// The edges have ends and a group but still no path.
std::vector<PathEdge> ListRouteEdges(const engine::Node& campusRoot) {
  return RouteList(campusRoot).edges;
}

void DeriveEdges(const engine::Node& campusRoot, const RoadNetwork& roads) {
  auto& paths = ControllerIn<PathManager>(campusRoot);
  // Appends without clearing, so a second run on the same scene would store every edge twice.
  for (PathEdge& edge : ListRouteEdges(campusRoot)) {
    // Works on junction names, so two vertices on the same junction get a path of two equal
    // points. A missing road throws, with the edges before it already stored.
    edge.path = roads.ShortestWay(edge.begin->junction, edge.end->junction);
    paths.shortesPathes.push_back(std::move(edge));
  }
}

}  // namespace campus
