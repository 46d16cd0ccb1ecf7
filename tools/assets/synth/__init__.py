"""A small synthesiser that plays the scores under audio/."""
