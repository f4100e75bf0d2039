#pragma once
// Registers the loading stage's classes that data can name.
namespace GameLoading {

void RegisterLoadingTypes();

}  // namespace GameLoading
