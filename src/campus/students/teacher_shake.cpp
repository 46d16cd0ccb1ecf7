#include "campus/students/teacher_shake.h"

#include "campus/students/student_manager.h"

namespace campus {

void TeacherShake::Start() { randomShakeDelay_ = StudentManager::Instance()->RandomShakeDelay(); }

void TeacherShake::Update() {
  node().SetScale({1, StudentManager::Instance()->ShakeScale(false, randomShakeDelay_)});
}

}  // namespace campus
