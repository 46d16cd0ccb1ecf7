// A list of owned objects that keeps its first few in itself. Most nodes have a child or two and a
// component or two; with their lists inside them, a walk down the tree reads each node's lists with
// the node rather than waiting for a block of its own for each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/core/scene_memory.h"

namespace engine {

template <class T, std::uint32_t kInside>
class SmallList {
 public:
  using value_type = std::unique_ptr<T>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  SmallList() = default;
  SmallList(const SmallList&) = delete;
  SmallList& operator=(const SmallList&) = delete;
  ~SmallList() {
    clear();
    if (!IsInside()) GiveSceneMemory(data_, capacity_ * sizeof(value_type));
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  iterator begin() { return data_; }
  iterator end() { return data_ + size_; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  value_type& operator[](std::size_t index) { return data_[index]; }
  const value_type& operator[](std::size_t index) const { return data_[index]; }
  const value_type& at(std::size_t index) const {
    if (index >= size_) throw std::out_of_range("SmallList::at");
    return data_[index];
  }
  value_type& back() { return data_[size_ - 1]; }

  value_type& push_back(value_type item) { return *insert(end(), std::move(item)); }
  template <class... Args>
  value_type& emplace_back(Args&&... args) {
    return push_back(value_type(std::forward<Args>(args)...));
  }

  iterator insert(const_iterator place, value_type item) {
    const std::size_t index = place - data_;
    if (size_ == capacity_) Grow();
    new (data_ + size_) value_type;
    for (std::size_t i = size_; i > index; --i) data_[i] = std::move(data_[i - 1]);
    data_[index] = std::move(item);
    ++size_;
    return data_ + index;
  }

  iterator erase(const_iterator place) {
    const std::size_t index = place - data_;
    for (std::size_t i = index; i + 1 < size_; ++i) data_[i] = std::move(data_[i + 1]);
    data_[--size_].~value_type();
    return data_ + index;
  }

  // Destroys the objects in order; any that one of them adds meanwhile goes too.
  void clear() {
    for (std::size_t i = 0; i < size_; ++i) data_[i].reset();
    for (std::size_t i = 0; i < size_; ++i) data_[i].~value_type();
    size_ = 0;
  }

 private:
  bool IsInside() const { return data_ == Inside(); }
  value_type* Inside() const {
    return std::launder(reinterpret_cast<value_type*>(const_cast<std::byte*>(inside_)));
  }

  void Grow() {
    const std::uint32_t capacity = capacity_ * 2;
    auto* grown = static_cast<value_type*>(TakeSceneMemory(capacity * sizeof(value_type)));
    for (std::size_t i = 0; i < size_; ++i) {
      new (grown + i) value_type(std::move(data_[i]));
      data_[i].~value_type();
    }
    if (!IsInside()) GiveSceneMemory(data_, capacity_ * sizeof(value_type));
    data_ = grown;
    capacity_ = capacity;
  }

  value_type* data_ = Inside();
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInside;
  alignas(value_type) std::byte inside_[kInside * sizeof(value_type)];
};

}  // namespace engine
